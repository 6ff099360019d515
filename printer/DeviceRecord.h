// One device of the printer: the engine or a finishing module, with the
// variants it is offered in.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct DeviceRecord {
    // 0, or 1 for a module offered with count variants, or 2 for a module
    // offered with named choices.
    int32_t m_iKind = 0;
    int32_t m_iNumber = 0;          // 100 for the engine
    std::string m_strType;          // "ENGINE" for the engine
    std::string m_strName;          // the name used in "$" module lists
    std::string m_strSecondName;    // the engine repeats its name here
    std::vector<DeviceRecord> m_vecCountVariants;  // element N-1 stands for count N
    std::vector<DeviceRecord> m_vecChoices;        // names are "$" lists of modules
    bool m_bFlag = false;           // set: a module of kind 2 offers no "Enable"

    DeviceRecord() = default;
    DeviceRecord(std::string type, int32_t number, std::string name, std::string secondName, bool flag)
        : m_iNumber(number),
          m_strType(std::move(type)),
          m_strName(std::move(name)),
          m_strSecondName(std::move(secondName)),
          m_bFlag(flag) {}

    std::string GetName() const { return m_strName; }
    std::vector<DeviceRecord> GetCountVariants() const { return m_vecCountVariants; }
    std::vector<DeviceRecord> GetChoices() const { return m_vecChoices; }
};
