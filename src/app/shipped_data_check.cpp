/*
 * Gathers the faults of the packs and fonts into one string, where empty means the check passed.
 * The search runs to its end instead of stopping at the first fault, so one message names them
 * all.
 */
#include "app/shipped_data_check.h"

#include <optional>
#include <string>

#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/pack_indexes.h"
#include "platform/engine.h"
#include "platform/font.h"

namespace {

// Each name serves twice: as the folder below the shipped data path and as the prefix of its
// fault.
constexpr const char* kPacks[] = {"atlas", "language", "music", "ms3", "ms4", "ms5"};


void addFault(std::string& faults, const std::string& fault) {
  // The separator goes in front of each fault but the first, so "a" and then "b" give "a; b".
  if (!faults.empty()) faults += "; ";
  faults += fault;
}

// "atlas: no readable index.txt; font numbers is missing", empty when all is there.
std::string shippedDataFaults(platform::PackIndexes& indexes) {
  const std::string& folder = platform::shippedDataPath();
  std::string faults;
  for (const char* pack : kPacks) {
    if (std::optional<std::string> fault = platform::packFault(indexes, folder + "/" + pack)) {
      addFault(faults, std::string(pack) + ": " + *fault);
    }
  }
  // The fonts this run draws with: a browser brings only its language's interface font.
  for (const std::string& font : {platform::interfaceFontName(), std::string("numbers")}) {
    if (!platform::fontShipped(font)) addFault(faults, "font " + font + " is missing");
  }
  return faults;
}

}  // namespace

bool checkShippedData(platform::PackIndexes& indexes) {
  const std::string faults = shippedDataFaults(indexes);
  if (faults.empty()) return true;
  const std::string message = "The game's data in " + platform::shippedDataPath() + " is missing or damaged (" +
                              faults + "). Reinstall Velmora, or point VELMORA_DATA_DIR at its data folder.";
  // Logged before the box is tried, and the box's result is ignored: without a display this line
  // is what remains.
  platform::log("cannot start: " + message);
  platform::showErrorMessage("Velmora cannot start", message);
  return false;
}
