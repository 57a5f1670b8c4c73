/* The floor for one run of the program: a static C program that writes the
   same 55-byte report with a single write(2) and exits. */
#include <unistd.h>

int main(void) {
  static const char report[] =
      "Prime numbers less than or equal to 14 : 2 3 5 7 11 13 ";
  const ssize_t size = sizeof report - 1;
  return write(STDOUT_FILENO, report, (size_t)size) == size ? 0 : 1;
}
