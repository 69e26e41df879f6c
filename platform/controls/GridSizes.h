// The widths of a grid's columns or the heights of its rows, with their running sums: where a
// cell begins, which cell lies at a place and how many cells fit in a room are answered
// without adding up every size before them, so that a grid of ten thousand rows paints and
// scrolls as fast as one of ten.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TGridSizes {
public:
    int32_t Count() const { return int32_t(FSizes.size()); }
    int16_t operator[](int32_t i) const { return FSizes[size_t(i)]; }
    const std::vector<int16_t>& Sizes() const { return FSizes; }

    void Set(int32_t i, int16_t size);
    // New cells take size.
    void Resize(int32_t count, int16_t size);
    void Fill(int16_t size);

    // How far the cells from first up to (not including) last reach, a line after each.
    int64_t Extent(int32_t first, int32_t last, int line) const;
    // The last index (first .. Count()) up to which the cells from first fit within room:
    // first when not even one does.
    int32_t LastFitting(int32_t first, int64_t room, int line) const;
    // The first index (lowest .. last) from which the cells up to last fit within room: last
    // when not even one does.
    int32_t FirstFitting(int32_t lowest, int32_t last, int64_t room, int line) const;

private:
    // The sum of the sizes before i; the sums are brought up to date from the first size
    // changed since they were last asked for.
    int64_t Before(int32_t i) const;

    std::vector<int16_t> FSizes;
    mutable std::vector<int64_t> FBefore{0}; // FBefore[i]: the sum of the sizes before i
    mutable int32_t FValid = 0;              // FBefore[0 .. FValid] are up to date
};
