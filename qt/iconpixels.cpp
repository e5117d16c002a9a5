// Build tool: writes the icon's PNG renderings as C++ arrays of premultiplied
// ARGB pixels (iconpixels.h), so that the program makes its icon without
// reading an image: Qt's image reader looks through every image plugin's
// description before it reads a PNG, and reading the five renderings that
// way took more of the start than the rest of the window's extra work.
// Usage: iconpixels OUTPUT.cpp SIZE=FILE.png...
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: iconpixels OUTPUT.cpp SIZE=FILE.png...\n");
    return 1;
  }
  std::ofstream out(argv[1]);
  out << "// Made by iconpixels from the icon's PNG renderings at build time.\n"
         "#include \"iconpixels.h\"\n\n"
         "namespace {\n\n";
  std::string table;
  for (int i = 2; i < argc; ++i) {
    const char* equals = std::strchr(argv[i], '=');
    if (equals == nullptr) return 1;
    const int size = std::atoi(argv[i]);
    const QImage image = QImage(QString::fromLocal8Bit(equals + 1)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || image.width() != size || image.height() != size) {
      std::fprintf(stderr, "iconpixels: %s is not a %dx%d image\n", equals + 1, size, size);
      return 1;
    }
    const std::string name = "kPixels" + std::to_string(size);
    out << "constexpr std::uint32_t " << name << "[] = {";
    for (int y = 0; y < size; ++y) {
      const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
      for (int x = 0; x < size; ++x) {
        char word[16];
        std::snprintf(word, sizeof word, "0x%08xu,", line[x]);
        out << (x % 8 == 0 ? "\n    " : " ") << word;
      }
    }
    out << "\n};\n\n";
    table += "    {" + std::to_string(size) + ", " + name + "},\n";
  }
  out << "constexpr IconRendering kRenderings[] = {\n"
      << table << "};\n\n"
         "}  // namespace\n\n"
         "const std::span<const IconRendering> kIconRenderings(kRenderings);\n";
  out.close();
  return out ? 0 : 1;
}
