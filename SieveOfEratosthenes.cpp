// Lists the primes up to and including 14, found with the Sieve of
// Eratosthenes, as one line on standard output.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <malloc.h>
#else
#include <alloca.h>
#include <unistd.h>
#endif

// Writes one line on standard error with a single write, and at once: a
// line in one piece is not torn apart by other writers to the same stderr,
// and a line written through is not lost where the process ends without the
// C runtime's clean-up, as it may after abort(). glibc leaves stderr
// unbuffered; msvcrt buffers it where it is a file or a pipe.
static void WriteErrorLine(const std::string &line) {
  static_cast<void>(std::fputs((line + '\n').c_str(), stderr));
  static_cast<void>(std::fflush(stderr));
}

// The mark table lives on the stack, so its size is capped: 65,536 cells of
// four bytes are 256 KiB, well inside the 1 MiB main-thread stack of a 32-bit
// Windows program, and p * p and m + p stay far below INT_MAX.
constexpr int kMaxLimit = 65535;

// Writes every prime from 2 through n to std::cout, each followed by a blank.
// A negative n writes nothing; an n above kMaxLimit aborts the program.
static void SieveOfEratosthenes(int n) {
  if (n < 0)
    return;
  if (n > kMaxLimit) {
    WriteErrorLine("SieveOfEratosthenes: limit " + std::to_string(n) +
                   " is above the largest supported limit " +
                   std::to_string(kMaxLimit));
    std::abort();
  }

  // A mark is 0 while its number may be prime and 1 once it is crossed out.
  // The table is sized at run time on the stack: ISO C++ has no
  // variable-length arrays, and a fixed int[kMaxLimit + 1] would take 256 KiB
  // of stack on every call, even for 14.
  const std::size_t cells = static_cast<std::size_t>(n) + 1;
  int *marked = static_cast<int *>(alloca(cells * sizeof(int)));
  std::memset(marked, 0, cells * sizeof(int));

  for (int p = 2; p * p <= n; ++p) {
    if (marked[p] == 0) {
      for (int m = p * p; m <= n; m += p)
        marked[m] = 1;
    }
  }

  for (int p = 2; p <= n; ++p) {
    if (marked[p] == 0)
      std::cout << p << " ";
  }
}

#ifndef SIEVE_OF_ERATOSTHENES_NO_MAIN
// The report has only reached standard output once the stream is flushed, and
// on some file systems (NFS, quota'd disks) only once the descriptor is
// closed: a full disk or a closed descriptor shows up here, not before.
static bool FlushAndCloseStdout() {
  const bool flushed = !std::cout.flush().fail();
#ifdef _WIN32
  // The C runtime owns descriptor 1 and closes it itself at exit; closing it
  // here would get in the way of the runtime's own clean-up.
  return flushed;
#else
  // The stream's buffer is empty now, so the flush at exit writes nothing and
  // nothing touches the closed descriptor.
  return flushed && close(STDOUT_FILENO) == 0;
#endif
}

int main() {
  // A write can fail during an insertion already, where the C runtime writes
  // at once (an unbuffered stdout, or a console on Windows); the failed
  // stream then writes nothing more, so errno still holds that failure's
  // reason when it is reported.
  errno = 0;
  const int limit = 14;
  std::cout << "Prime numbers less than or equal to " << limit << " : ";
  SieveOfEratosthenes(limit);

  if (!FlushAndCloseStdout()) {
    const int error = errno;
    std::string line = "SieveOfEratosthenes: cannot write the report";
    if (error != 0)
      line += std::string(": ") + std::strerror(error);
    WriteErrorLine(line);
    return EXIT_FAILURE;
  }
  return 0;
}
#endif
