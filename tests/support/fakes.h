// Test harness: a recording view, scripted random values and level marks.
#pragma once

#include "game/game.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace pegvault::testing {

// Keeps every call of the rules on the window, in order, as one line each.
class RecordingView : public View {
public:
    std::vector<std::string> calls;
    std::deque<MsgBoxResult> answers; // answers to Yes/No boxes; OK boxes answer OK

    void RemoveImages() override { calls.emplace_back("RemoveImages"); }
    void setRowLabelItalic(std::int16_t row, bool italic) override
    {
        calls.emplace_back("Italic " + std::to_string(row) + (italic ? " on" : " off"));
    }
    void setLevelCaption(const std::string& caption) override { calls.push_back("Caption " + caption); }
    void setPurpleTemplateVisible(bool visible) override
    {
        calls.emplace_back(visible ? "Purple shown" : "Purple hidden");
    }
    void placeTemplate(PegColor color, Place place) override
    {
        calls.emplace_back("Template " + std::string(colorName(color)) + " " + std::to_string(int(place.Left)) + "," +
                           std::to_string(int(place.Top)));
    }
    void PutScore(std::int16_t Row, std::int16_t Black, std::int16_t White) override
    {
        calls.emplace_back("PutScore " + std::to_string(Row) + " " + std::to_string(Black) + " " +
                           std::to_string(White));
    }
    void PrintCode() override { calls.emplace_back("PrintCode"); }
    MsgBoxResult MsgBox(const std::string& prompt, MsgBoxButtons buttons, std::string_view title) override
    {
        calls.emplace_back("MsgBox " + std::string(title) + (buttons == MsgBoxButtons::OK ? " OK " : " YesNo ") +
                           prompt);
        if (buttons == MsgBoxButtons::OK) {
            return MsgBoxResult::OK;
        }
        if (answers.empty()) {
            throw std::logic_error("unexpected question: " + prompt);
        }
        const MsgBoxResult answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Hands out the values it was given, in order, and notes each re-seed.
class ScriptedRandom : public RandomSource {
public:
    std::deque<double> values;
    int reseeds = 0;
    int draws = 0;

    void reseed() override { ++reseeds; }
    double next() override
    {
        if (values.empty()) {
            throw std::logic_error("random script ran out");
        }
        ++draws;
        const double value = values.front();
        values.pop_front();
        return value;
    }

    // Values that draw exactly these colour numbers with `colorCount` colours.
    void script(const std::vector<int>& numbers, int colorCount)
    {
        for (const int n : numbers) {
            values.push_back((n - 0.5) / colorCount);
        }
    }
};

// A repeatable stream of uniform values, for drawing many codes.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed)
        : m_engine(seed)
    {
    }
    void reseed() override {}
    double next() override { return ClockRandomSource::fromBits(m_engine()); }

private:
    std::mt19937_64 m_engine;
};

} // namespace pegvault::testing
