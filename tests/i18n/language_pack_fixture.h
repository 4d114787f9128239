// A throw-away shipped data folder holding only a "language" pack with the given XML files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

struct LanguageFile {
  std::string name;  // resource name: the file is <name>.xml
  std::string xml;
};

class LanguagePackFixture {
 public:
  explicit LanguagePackFixture(const std::vector<LanguageFile>& files) {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-lang-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    const std::filesystem::path pack = root_ / "language";
    std::filesystem::create_directories(pack);
    std::ofstream index(pack / "index.txt");
    for (const LanguageFile& f : files) {
      index << f.name << ".xml\n";
      std::ofstream(pack / (f.name + ".xml")) << f.xml;
    }
  }
  ~LanguagePackFixture() { std::filesystem::remove_all(root_); }
  LanguagePackFixture(const LanguagePackFixture&) = delete;
  LanguagePackFixture& operator=(const LanguagePackFixture&) = delete;

  std::string path() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

// "<root>" around the entries.
inline std::string languageXml(const std::string& entries) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n" + entries + "</root>\n";
}
