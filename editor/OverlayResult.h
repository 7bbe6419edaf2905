// What an overlay chose, shared by the overlay and the scene that opened it: the overlay fills it
// in before it pops itself, and the opener reads it once it is uncovered. Shared, since the overlay
// is deleted soon after.
#pragma once

#include <memory>
#include <optional>

template <typename Choice>
using OverlayResult = std::shared_ptr<std::optional<Choice>>;

template <typename Choice>
OverlayResult<Choice> makeOverlayResult()
{
    return std::make_shared<std::optional<Choice>>();
}

// The choice, if one was made, leaving the result empty.
template <typename Choice>
std::optional<Choice> takeChoice(const OverlayResult<Choice>& result)
{
    if (!result) {
        return std::nullopt;
    }
    std::optional<Choice> choice = std::move(*result);
    result->reset();
    return choice;
}
