/*
 * Keeps cell sizes together with running sums that are worked out on demand. A change lowers
 * FValid to the last sum that still holds and adds nothing up; the next call of Before carries on
 * from there. Extent subtracts two sums, and both searches build on it.
 */
#include "platform/controls/GridSizes.h"

#include <algorithm>

void TGridSizes::Set(int32_t i, int16_t size)
{
    if (FSizes[size_t(i)] == size)
        return;
    FSizes[size_t(i)] = size;
    // FBefore[i] adds up the sizes before i, so it still holds; the sums after it do not.
    FValid = std::min(FValid, i);
}

void TGridSizes::Resize(int32_t count, int16_t size)
{
    FSizes.resize(size_t(count), size);
    FBefore.resize(size_t(count) + 1);
    FValid = std::min(FValid, count);
}

void TGridSizes::Fill(int16_t size)
{
    std::fill(FSizes.begin(), FSizes.end(), size);
    FValid = 0;
}

int64_t TGridSizes::Before(int32_t i) const
{
    for (; FValid < i; ++FValid)
        FBefore[size_t(FValid) + 1] = FBefore[size_t(FValid)] + FSizes[size_t(FValid)];
    return FBefore[size_t(i)];
}

int64_t TGridSizes::Extent(int32_t first, int32_t last, int line) const
{
    return Before(last) - Before(first) + int64_t(last - first) * line;
}

// Sizes and lines are never negative, so the extent grows with last and shrinks with first:
// both searches halve their range.
int32_t TGridSizes::LastFitting(int32_t first, int64_t room, int line) const
{
    // fits is known to fit and beyond is never tried. Given enough cells of 64, a line of 1 and
    // room 130, the answer is first + 2.
    int32_t fits = first, beyond = Count() + 1;
    if (room < 0)
        return first;
    Before(Count());
    while (beyond - fits > 1) {
        const int32_t middle = fits + (beyond - fits) / 2;
        (Extent(first, middle, line) <= room ? fits : beyond) = middle;
    }
    return fits;
}

int32_t TGridSizes::FirstFitting(int32_t lowest, int32_t last, int64_t room, int line) const
{
    int32_t beyond = lowest - 1, fits = last;
    if (room < 0)
        return last;
    Before(last);
    while (fits - beyond > 1) {
        const int32_t middle = beyond + (fits - beyond) / 2;
        (Extent(middle, last, line) <= room ? fits : beyond) = middle;
    }
    return fits;
}
