// Benchmarks SieveOfEratosthenes(int) with its output thrown away, beside the
// cost of inserting the same primes, worked out beforehand, into the same
// kind of stream: the difference is the sieve's own share.
#include "SieveOfEratosthenes.cpp" // NOLINT(bugprone-suspicious-include): the program itself, without its main

#include <benchmark/benchmark.h>

#include <streambuf>
#include <vector>

namespace {

// A buffered stream buffer that throws away whatever fills it.
class NullBuffer : public std::streambuf {
public:
  NullBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }

protected:
  int_type overflow(int_type c) override {
    setp(buffer_, buffer_ + sizeof buffer_);
    return traits_type::not_eof(c);
  }

private:
  char buffer_[4096];
};

// Sends std::cout to a NullBuffer for the lifetime of the object.
class DiscardCout {
public:
  DiscardCout() : saved_(std::cout.rdbuf(&sink_)) {}
  ~DiscardCout() { std::cout.rdbuf(saved_); }
  DiscardCout(const DiscardCout &) = delete;
  DiscardCout &operator=(const DiscardCout &) = delete;

private:
  NullBuffer sink_;
  std::streambuf *saved_;
};

std::vector<int> PrimesByTrialDivision(int n) {
  std::vector<int> primes;
  for (int k = 2; k <= n; ++k) {
    bool prime = true;
    for (int d = 2; d <= k / d && prime; ++d)
      prime = k % d != 0;
    if (prime)
      primes.push_back(k);
  }
  return primes;
}

void BM_SieveOfEratosthenes(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  DiscardCout discard;
  for (auto _ : state)
    SieveOfEratosthenes(n);
  state.SetComplexityN(n);
}

void BM_InsertPrimesOnly(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  const std::vector<int> primes = PrimesByTrialDivision(n);
  DiscardCout discard;
  for (auto _ : state) {
    for (int p : primes)
      std::cout << p << " ";
  }
  state.SetComplexityN(n);
}

} // namespace

BENCHMARK(BM_SieveOfEratosthenes)
    ->RangeMultiplier(2)
    ->Range(16, kMaxLimit)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK(BM_InsertPrimesOnly)
    ->RangeMultiplier(2)
    ->Range(16, kMaxLimit)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
