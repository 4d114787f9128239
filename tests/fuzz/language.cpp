// The language tables on any file content: loading never crashes, every text id can be looked up
// afterwards, and a key that no table holds gives the key itself.
#include <cstdlib>

#include "fuzz_support.h"
#include "i18n/language_manager.h"
#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/harness.h"

namespace {

const char* const kTables[] = {"English", "Chinese", "ChineseTraditional"};

// Never destroyed: the engine's own state is gone by the time exit would run its destructor.
platform::Harness& harness() {
  static platform::Harness* h = [] {
    platform::HarnessOptions options;
    options.dataPath = fuzz::scratchFolder() + "/shipped";
    options.persistentPath = fuzz::scratchFolder() + "/persistent";
    auto* made = new platform::Harness(options);
    fuzz::silenceLog();
    return made;
  }();
  return *h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Harness& h = harness();
  const fuzz::Split in = fuzz::splitChoice(data, size);
  const std::string pack = platform::shippedDataPath() + "/language";
  const char* table = kTables[in.choice % 3];
  if (!platform::createFolder(pack) || !platform::writeFileAtomic(pack + "/index.txt", std::string(table) + ".xml\n") ||
      !platform::writeFileAtomic(pack + "/" + table + ".xml", in.text)) {
    abort();
  }
  platform::setSystemLanguageOverride(table);

  LanguageManager& manager = LanguageManager::Instance();  // a new manager reads the new file
  for (int id = 0; id < 27; ++id) manager.getStringByEnumValue(static_cast<LanguageManager::GameLanguageString>(id));
  const std::string unnamed = manager.getStringByEnumValue(static_cast<LanguageManager::GameLanguageString>(27));
  const bool held = manager.mEnglish.contains("27") || manager.mChinese.contains("27") ||
                    manager.mChineseTraditional.contains("27");
  if (!held && unnamed != "27") abort();
  manager.object().destroy();
  h.step();
  return 0;
}
