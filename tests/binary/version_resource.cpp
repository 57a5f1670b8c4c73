// Prints what Windows reads from a program's version resource and manifest,
// one "Name: value" line each, with the calls that Explorer's Properties >
// Details makes: version_resource PROGRAM. Exits 1, with the reason on
// stderr, where the program has no version resource or the lines cannot be
// written.

#include <windows.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// The manifests that the program holds; Windows reads the one with ID 1.
static int manifests = 0;

static BOOL CALLBACK CountManifest(HMODULE /*module*/, LPCSTR /*type*/,
                                   LPSTR /*name*/, LONG_PTR /*param*/) {
  ++manifests;
  return TRUE;
}

// The fixed part of the resource keeps a version as two DWORDs, major.minor
// and patch.build.
static std::string Version(const std::array<DWORD, 2> &version) {
  return std::to_string(HIWORD(version[0])) + '.' +
         std::to_string(LOWORD(version[0])) + '.' +
         std::to_string(HIWORD(version[1])) + '.' +
         std::to_string(LOWORD(version[1]));
}

// A WORD as four hexadecimal digits, as in the name "040904b0".
static std::string Hex(WORD word) {
  std::string digits(4, '0');
  for (int i = 3; i >= 0; --i, word /= 16)
    digits[i] = "0123456789abcdef"[word % 16];
  return digits;
}

int main(int argc, char **argv) {
  if (argc != 2) {
    static_cast<void>(std::fputs("usage: version_resource PROGRAM\n", stderr));
    return 2;
  }
  const char *program = argv[1];

  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(program, &ignored);
  std::vector<char> block(size);
  if (size == 0 || GetFileVersionInfoA(program, 0, size, block.data()) == 0) {
    const std::string error = std::string(program) +
                              ": no version resource (error " +
                              std::to_string(GetLastError()) + ")\n";
    static_cast<void>(std::fputs(error.c_str(), stderr));
    return 1;
  }

  std::string out;
  void *value = nullptr;
  UINT length = 0;
  if (VerQueryValueA(block.data(), "\\", &value, &length) != 0 &&
      length >= sizeof(VS_FIXEDFILEINFO)) {
    const auto *fixed = static_cast<const VS_FIXEDFILEINFO *>(value);
    out += "Fixed file version: " +
           Version({fixed->dwFileVersionMS, fixed->dwFileVersionLS}) + '\n';
    out += "Fixed product version: " +
           Version({fixed->dwProductVersionMS, fixed->dwProductVersionLS}) +
           '\n';
  }

  // The strings of the first translation, as Explorer shows them.
  if (VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value,
                     &length) != 0 &&
      length >= 2 * sizeof(WORD)) {
    const auto *translation = static_cast<const WORD *>(value);
    const std::string table = Hex(translation[0]) + Hex(translation[1]);
    out += "Translation: " + table + '\n';
    for (const char *name :
         {"CompanyName", "FileDescription", "FileVersion", "InternalName",
          "LegalCopyright", "OriginalFilename", "ProductName",
          "ProductVersion"}) {
      const std::string path = "\\StringFileInfo\\" + table + "\\" + name;
      if (VerQueryValueA(block.data(), path.c_str(), &value, &length) != 0)
        out +=
            std::string(name) + ": " + static_cast<const char *>(value) + '\n';
    }
  }

  HMODULE module = LoadLibraryExA(program, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module != nullptr) {
    EnumResourceNamesA(module, MAKEINTRESOURCEA(24), CountManifest, 0);
    HRSRC found =
        FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void *text = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (text != nullptr)
      out += "Manifest 1:\n" +
             std::string(static_cast<const char *>(text),
                         SizeofResource(module, found)) +
             '\n';
    FreeLibrary(module);
  }
  out += "Manifests: " + std::to_string(manifests) + '\n';

  if (std::fputs(out.c_str(), stdout) == EOF || std::fflush(stdout) != 0)
    return EXIT_FAILURE;
  return 0;
}
