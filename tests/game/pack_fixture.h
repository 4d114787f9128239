// Small on-disk fixtures for the game state: a temporary folder, packs with index.txt, level
// texts. Shared by the tests and the load benchmark, so it needs nothing but the standard library.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "velmora-game-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

inline void writeFile(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// (file name, content) pairs of a text or audio pack.
using PackFiles = std::vector<std::pair<std::string, std::string>>;

// A pack folder whose index lists the files in the given order.
inline void writePack(const std::string& folder, const PackFiles& files) {
  std::string index;
  for (const auto& [name, bytes] : files) {
    writeFile(folder + "/" + name, bytes);
    index += name + "\n";
  }
  writeFile(folder + "/index.txt", index);
}

// A sprite sheet folder of the atlas pack with 100 x 100 SVG sprites.
inline void writeSheet(const std::string& atlas, const std::string& sheet, const std::vector<std::string>& sprites) {
  std::string index;
  for (const std::string& sprite : sprites) {
    writeFile(atlas + "/" + sheet + "/" + sprite + ".svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\"/>");
    index += sprite + "\n";
  }
  writeFile(atlas + "/" + sheet + "/index.txt", index);
}

// "1,2,...,count" offset by `first`: a list of distinct numbers for a level of any size.
inline std::string numberList(int count, int first = 1) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i) out += ',';
    out += std::to_string(first + i);
  }
  return out;
}

// A level text in the compact form.
inline std::string levelText(const std::string& solution, const std::string& puzzle, const std::string& unlocked,
                             const std::string& sltUnlocked, const std::string& current = "") {
  return "SOLUTION=" + solution + ";PUZZLE=" + puzzle + ";CURRENT=" + (current.empty() ? puzzle : current) +
         ";UNLOCKED=" + unlocked + ";SLTUNLOCKED=" + sltUnlocked + ";";
}

// Seeds "level_1.txt" ... of a pack: level n blanks cell (n - 1) mod cells; only level 1 is open.
inline PackFiles seedFiles(int count, int cells) {
  PackFiles files;
  for (int n = 1; n <= count; ++n) {
    std::string puzzle;
    for (int k = 0; k < cells; ++k) {
      if (k) puzzle += ',';
      puzzle += std::to_string(k == (n - 1) % cells ? 0 : k + 1);
    }
    files.emplace_back("level_" + std::to_string(n) + ".txt",
                       levelText(numberList(cells), puzzle, n == 1 ? "1" : "0", "0"));
  }
  return files;
}

}  // namespace fixture
