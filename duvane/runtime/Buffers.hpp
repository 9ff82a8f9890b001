#pragma once
// Copying a map of named values into a caller's buffers: names separated by blanks and ended by
// NUL, values in a parallel array.
#include <cstring>
#include <iterator>
#include <map>
#include <string>

// True when every entry was copied; *count tells how many were.
template <class T>
bool convertStringMapToBuffers(std::map<std::string, T> map, size_t* count, char* names, size_t namesSize,
                               T* values, size_t maxValues)
{
    if (!count) return false;
    *count = 0;
    if (map.empty()) return true;
    if (!names || !values) return false;
    auto it = map.begin();
    if (it->first.size() + 1 >= namesSize || maxValues == 0) return false;
    size_t position = 0;
    size_t blank = 0;  // the blank after the last name written
    while (*count < maxValues) {
        std::memcpy(names + position, it->first.data(), it->first.size());
        position += it->first.size();
        blank = position;
        names[position] = ' ';
        values[*count] = it->second;
        ++*count;
        auto next = std::next(it);
        if (next == map.end()) break;
        if (position + next->first.size() + 2 >= namesSize) break;
        ++position;
        it = next;
    }
    names[blank] = '\0';
    return *count == map.size();
}
