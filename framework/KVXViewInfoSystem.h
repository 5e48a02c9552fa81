#pragma once
// The view address table: which template each view class is made from. Loaded once per app run from
// a JSON resource (a list of {"ViewName", "Address"} records); the lookup table is built on first use.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/KVXViewInfo.h"

namespace KVXUIManagerV2 {

class KVXViewInfoSystem {
  public:
    KVXViewInfoSystem() = default;
    explicit KVXViewInfoSystem(std::vector<KVXViewInfo> infos) : ViewInfos(std::move(infos)) {}

    // The table at a resource path, read on the first request of this app run and shared afterwards.
    // A missing or unreadable resource gives an empty table and an error line.
    static std::shared_ptr<KVXViewInfoSystem> Load(std::string_view resource);
    // Parses the resource's text; records that are not {ViewName, Address} objects are skipped.
    static std::vector<KVXViewInfo> Parse(std::string_view text, std::string_view resource);

    // The template path of a view class. Logs "VIEW: <name>"; nullopt with an error line when the name
    // is not in the table.
    std::optional<std::string> GetStringAddress(std::string_view viewName);

    // The rows as authored, in order.
    std::vector<KVXViewInfo> ViewInfos;
    // Name to row, built from ViewInfos on the first lookup; the first of two equal names wins.
    std::unordered_map<std::string, KVXViewInfo> ViewInfoTable;

  private:
    void BuildTable();
};

}  // namespace KVXUIManagerV2
