// Tests of SieveOfEratosthenes(int), the program's computing routine. The
// program's source is compiled here with its main left out.
#include "SieveOfEratosthenes.cpp" // NOLINT(bugprone-suspicious-include): the program itself, without its main

#include "allocation_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <streambuf>
#include <string>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

// A stream buffer that appends to a string without any buffer of its own and
// counts the flushes asked of it. With enough capacity reserved beforehand it
// never allocates.
class StringSink : public std::streambuf {
public:
  std::string text;
  int flushes = 0;

protected:
  int sync() override {
    ++flushes;
    return 0;
  }
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof()))
      text.push_back(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char *s, std::streamsize count) override {
    text.append(s, static_cast<std::size_t>(count));
    return count;
  }
};

// Sends std::cout to a StringSink for the lifetime of the object.
class CaptureCout {
public:
  explicit CaptureCout(std::size_t capacity = 0)
      : saved_(std::cout.rdbuf(&sink_)) {
    sink_.text.reserve(capacity);
  }
  ~CaptureCout() { std::cout.rdbuf(saved_); }
  CaptureCout(const CaptureCout &) = delete;
  CaptureCout &operator=(const CaptureCout &) = delete;

  const std::string &text() const { return sink_.text; }
  int flushes() const { return sink_.flushes; }

private:
  StringSink sink_;
  std::streambuf *saved_;
};

std::string Sieve(int n) {
  CaptureCout capture;
  SieveOfEratosthenes(n);
  return capture.text();
}

bool IsPrimeByTrialDivision(int k) {
  if (k < 2)
    return false;
  for (int d = 2; d <= k / d; ++d) {
    if (k % d == 0)
      return false;
  }
  return true;
}

// What the routine should write for n, worked out by trial division.
std::string Expected(int n) {
  std::string text;
  for (int k = 2; k <= n; ++k) {
    if (IsPrimeByTrialDivision(k))
      text += std::to_string(k) + " ";
  }
  return text;
}

struct LimitCase {
  const char *name;
  int limit;
  const char *expected;
};

void PrintTo(const LimitCase &c, std::ostream *os) {
  *os << "limit " << c.limit;
}

class SieveOfEratosthenesLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(SieveOfEratosthenesLimit, WritesExactlyThePrimes) {
  EXPECT_EQ(GetParam().expected, Sieve(GetParam().limit));
}

INSTANTIATE_TEST_SUITE_P(
    Limits, SieveOfEratosthenesLimit,
    testing::Values(LimitCase{"Negative_IntMin", INT_MIN, ""},
                    LimitCase{"Negative_MinusOne", -1, ""},
                    LimitCase{"Trivial_Zero", 0, ""},
                    LimitCase{"Trivial_One", 1, ""},
                    LimitCase{"NoCrossing_Two", 2, "2 "},
                    LimitCase{"NoCrossing_Three", 3, "2 3 "},
                    LimitCase{"OneCrossing_Four", 4, "2 3 "},
                    LimitCase{"PrimeLimit_Thirteen", 13, "2 3 5 7 11 13 "},
                    LimitCase{"ProgramLimit_Fourteen", 14, "2 3 5 7 11 13 "},
                    LimitCase{"SquareLimit_TwentyFive", 25,
                              "2 3 5 7 11 13 17 19 23 "},
                    LimitCase{"SquareLimit_FortyNine", 49,
                              "2 3 5 7 11 13 17 19 23 29 31 37 41 43 47 "}),
    [](const testing::TestParamInfo<LimitCase> &info) {
      return std::string(info.param.name);
    });

TEST(SieveOfEratosthenesTest, MatchesTrialDivisionForEveryLimitUpTo4096) {
  std::string expected;
  for (int n = -5; n <= 4096; ++n) {
    if (IsPrimeByTrialDivision(n))
      expected += std::to_string(n) + " ";
    ASSERT_EQ(expected, Sieve(n)) << "limit " << n;
  }
}

TEST(SieveOfEratosthenesTest, LargestSupportedLimit) {
  const std::string text = Sieve(kMaxLimit);
  EXPECT_EQ(Expected(kMaxLimit), text);

  // Known independently of any sieve: 6,542 primes lie below 2^16, the
  // largest of them 65,521.
  EXPECT_EQ(6542, std::count(text.begin(), text.end(), ' '));
  EXPECT_EQ(" 65521 ", text.substr(text.size() - 7));
}

// Each call has a table of its own. One kept from an earlier call would be
// too small for a larger limit: reads and writes past its end, which the
// sanitizers catch and which garble the listing.
TEST(SieveOfEratosthenesTest, LargerLimitAfterSmallerOne) {
  CaptureCout capture;
  SieveOfEratosthenes(14);
  SieveOfEratosthenes(kMaxLimit);
  EXPECT_EQ(Expected(14) + Expected(kMaxLimit), capture.text());
}

// Leaves non-zero bytes in the stack below the caller's frame, where the
// routine's mark table will be made next.
#if defined(__GNUC__)
__attribute__((noinline))
#elif defined(_MSC_VER)
__declspec(noinline)
#endif
void DirtyTheStack() {
  volatile unsigned char junk[64 * 1024];
  for (auto &byte : junk)
    byte = 0xFF;
}

TEST(SieveOfEratosthenesTest, MarkTableStartsClearWhateverTheStackHeld) {
  DirtyTheStack();
  EXPECT_EQ(Expected(1000), Sieve(1000));
}

TEST(SieveOfEratosthenesTest, LeavesFlushingToTheCaller) {
  CaptureCout capture;
  SieveOfEratosthenes(kMaxLimit);
  EXPECT_EQ(0, capture.flushes());
}

// Counts the global operator new only: a table taken with malloc or calloc
// would pass.
TEST(SieveOfEratosthenesTest, UsesNoOperatorNew) {
  const std::string expected = Expected(kMaxLimit);
  CaptureCout capture(expected.size());
  const long before = AllocationCount();
  SieveOfEratosthenes(kMaxLimit);
  EXPECT_EQ(0, AllocationCount() - before);
  EXPECT_EQ(expected, capture.text());
}

// Above kMaxLimit the routine must end the program before writing anything.
// Inside the death test std::cout goes to a buffer that exits the child
// normally at the first byte, which the abort check below then rejects.
class ExitOnFirstByte : public std::streambuf {
protected:
  int_type overflow(int_type /*c*/) override {
    static_cast<void>(std::fputs("wrote to std::cout\n", stderr));
    std::_Exit(0);
  }
};

bool Aborted(int status) {
#ifdef _WIN32
  return status == 3; // what abort() leaves as the exit code on Windows
#else
  return testing::KilledBySignal(SIGABRT)(status);
#endif
}

TEST(SieveOfEratosthenesDeathTest, AboveLargestSupportedLimit) {
  struct Case {
    int limit;
    const char *message;
  } const cases[] = {
      {kMaxLimit + 1, "SieveOfEratosthenes: limit 65536 is above the largest "
                      "supported limit 65535"},
      {INT_MAX, "SieveOfEratosthenes: limit 2147483647 is above the largest "
                "supported limit 65535"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.limit);
    EXPECT_EXIT(
        {
          ExitOnFirstByte sink;
          std::cout.rdbuf(&sink);
          SieveOfEratosthenes(c.limit);
        },
        Aborted, c.message);
  }
}

// Ends the process at once, without the C runtime's clean-up, as a crash
// during the shutdown that follows abort() ends it: what stderr still holds
// in its buffer is lost.
extern "C" void EndAtOnce(int /*signal*/) {
#ifdef _WIN32
  TerminateProcess(GetCurrentProcess(), 3);
#else
  std::_Exit(3);
#endif
}

// The message has reached stderr before the routine aborts, so a process
// that ends at the abort, before any clean-up, still leaves it there.
TEST(SieveOfEratosthenesDeathTest, MessageWrittenBeforeTheAbort) {
  EXPECT_EXIT(
      {
        static_cast<void>(std::signal(SIGABRT, EndAtOnce));
        ExitOnFirstByte sink;
        std::cout.rdbuf(&sink);
        SieveOfEratosthenes(kMaxLimit + 1);
      },
      testing::ExitedWithCode(3),
      "SieveOfEratosthenes: limit 65536 is above the largest supported "
      "limit 65535");
}

} // namespace
