// Counts the allocations made through the global operator new in a test
// program, so that a test can tell whether code under test used the heap.
#pragma once

long AllocationCount();
