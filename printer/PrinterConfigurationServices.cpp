#include "PrinterConfigurationServices.h"

#include <algorithm>

#include "TextSplit.h"

namespace {

const char kJoinTrimChars[] = " \r\n";

std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> items;
    SplitString(list, ListSeparator, items, false);
    return items;
}

}  // namespace

std::string TrimChars(const std::string& text, const std::string& chars) {
    const size_t first = text.find_first_not_of(chars);
    if (first == std::string::npos) return std::string();
    const size_t last = text.find_last_not_of(chars);
    return text.substr(first, last - first + 1);
}

std::string JoinUnique(const std::vector<std::string>& items) {
    if (items.empty()) return std::string();
    std::vector<std::string> trimmed;
    trimmed.reserve(items.size());
    for (const std::string& item : items) trimmed.push_back(TrimChars(item, kJoinTrimChars));
    // std::string compares char_traits<char>, which orders as unsigned bytes.
    std::sort(trimmed.begin(), trimmed.end());
    std::string joined;
    const std::string* previous = nullptr;
    for (const std::string& item : trimmed) {
        if (item.empty()) continue;
        if (previous && *previous == item) continue;
        if (!joined.empty()) joined += ListSeparator;
        joined += item;
        previous = &item;
    }
    return joined;
}

std::string PrinterConfigurationServices::MergeLists(std::string& list, std::string other) {
    std::vector<std::string> items = SplitList(list);
    std::vector<std::string> more = SplitList(other);
    items.insert(items.end(), more.begin(), more.end());
    list = JoinUnique(items);
    return list;
}

std::string PrinterConfigurationServices::RemoveFromList(std::string& list, std::string items) {
    if (list.empty()) return list;
    const std::vector<std::string> removed = SplitList(items);
    std::vector<std::string> remaining;
    for (std::string& item : SplitList(list)) {
        if (std::find(removed.begin(), removed.end(), item) == removed.end()) remaining.push_back(std::move(item));
    }
    list = JoinUnique(remaining);
    return list;
}

std::string PrinterConfigurationServices::NormalizeList(std::string list) {
    if (list.empty()) return std::string();
    return JoinUnique(SplitList(list));
}

std::string PrinterConfigurationServices::JoinList(std::vector<std::string> items) { return JoinUnique(items); }

bool PrinterConfigurationServices::ListContains(std::string list, std::string item) {
    if (list.empty() || item.empty()) return false;
    const std::vector<std::string> items = SplitList(list);
    return std::find(items.begin(), items.end(), item) != items.end();
}

bool PrinterConfigurationServices::ListContainsAll(std::string container, std::string required) {
    if (container.empty() || required.empty()) return false;
    const std::vector<std::string> available = SplitList(container);
    const std::vector<std::string> wanted = SplitList(required);
    size_t found = 0;
    for (const std::string& item : wanted) {
        if (std::find(available.begin(), available.end(), item) != available.end()) ++found;
    }
    return found == wanted.size();
}

int PrinterConfigurationServices::ListCount(std::string list) {
    if (list.empty()) return 0;
    return static_cast<int>(SplitList(list).size());
}

int PrinterConfigurationServices::CountHighCapacityStackers(std::string list) {
    if (list.empty()) return 0;
    int count = 0;
    for (const std::string& item : SplitList(list)) {
        for (const std::string& id : HighCapacityStackerIds()) {
            if (item.find(id) != std::string::npos) ++count;
        }
    }
    return count;
}

const std::vector<std::string>& PrinterConfigurationServices::HighCapacityStackerIds() {
    static const std::vector<std::string> ids = {"StackerM2", "HCS7", "StackerP3", "HCS8"};
    return ids;
}
