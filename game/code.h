#pragma once

#include <array>
#include <string>

namespace pegvault {

inline constexpr int CodeLength = 4;

// Four colour names, positions 1..4 from the left; "" is an empty hole.
class Code {
public:
    Code() = default;
    Code(std::string p1, std::string p2, std::string p3, std::string p4)
        : m_names{std::move(p1), std::move(p2), std::move(p3), std::move(p4)}
    {
    }

    /* 1 <= position <= 4 */
    std::string& operator()(int position) { return m_names.at(position - 1); }
    const std::string& operator()(int position) const { return m_names.at(position - 1); }

    friend bool operator==(const Code&, const Code&) = default;

private:
    std::array<std::string, CodeLength> m_names;
};

} // namespace pegvault
