#pragma once
#include "game/core/AllTypeEntity.h"
#include "game/core/FoodInfoInTypeTheme.h"
#include <cstdint>
#include <functional>
#include <vector>

// The run's plan for the main game type: the notes cut into stacks (sandwiches)
// and, per note, the kind of piece to drop there (none drops nothing).
struct SandwichPlan {
    // Draws a middle kind that differs from the given one.
    using PickMiddle = std::function<AllTypeEntity(AllTypeEntity last)>;

    std::vector<AllTypeEntity> listTypeEntitiesForSpawn;
    std::vector<int32_t> listSizeSandwichs;
    std::vector<int32_t> listSizeNoneSandwichs;
    AllTypeEntity lastSpawnTypeEntity = AllTypeEntity::none;
    // The random growth did not reach the note count and the sizes were evened out.
    bool sizesFitted = false;

    static constexpr int kShortBaseSize = 6, kShortLargestSize = 8;
    static constexpr int kLongBaseSize = 10, kLongStackCount = 16, kLongLargestSize = 80;
    static constexpr int kLongPlanFrom = 50;
    static constexpr int kGrowthSteps = 1001;

    // gaps: one per note of the song; the playable notes are the last `playable`
    // ones, starting at note `firstNote`.
    void Build(const std::vector<float>& gaps, int firstNote, int playable, const FoodInfoInTypeTheme& theme,
               const PickMiddle& pickMiddle);

    int StackCount() const { return static_cast<int>(listSizeSandwichs.size()); }
    bool LongLayout() const { return longLayout_; }

    // Where the stack bookkeeping stands after `processed` playable notes:
    // the stack index and the notes of that stack already processed.
    struct Cursor {
        int stack = 0;
        int factor = 0;
    };
    Cursor CursorAfter(int processed) const;

private:
    void LayOutStacks(int playable);
    bool GrowToNoteCount(int playable, int largest);
    void FitToNoteCount(int playable, int largest);
    int PlaceStack(int stack, int g, const std::vector<float>& gaps, const FoodInfoInTypeTheme& theme,
                   const PickMiddle& pickMiddle);
    int EmptyNotesBefore(int g, int size, const std::vector<float>& gaps) const;
    int Sum() const;

    bool longLayout_ = false;
};
