// Capability codes of the printer model (the resolutions it supports, as
// indexes 0 "300 x 300" to 4 "600 x 2400").
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class IModelCapabilities {
public:
    virtual ~IModelCapabilities() = default;
    virtual std::vector<int32_t> GetCapabilities() const = 0;

    // The same answer into an out argument.
    void GetCapabilities(std::vector<int32_t>& codes) const { codes = GetCapabilities(); }
};

class ModelCapabilities final : public IModelCapabilities {
public:
    ModelCapabilities() = default;
    explicit ModelCapabilities(std::vector<int32_t> codes) : m_vecCapabilities(std::move(codes)) {}

    std::vector<int32_t> GetCapabilities() const override { return m_vecCapabilities; }
    using IModelCapabilities::GetCapabilities;

private:
    std::vector<int32_t> m_vecCapabilities;
};
