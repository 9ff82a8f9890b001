#pragma once
// The 128-byte progress record of a job: 32 four-byte fields, field k at bytes 4k..4k+3 in host
// byte order. Callers of the exported interface receive it as raw bytes, so the layout is fixed.
// Each field is read and written whole without a lock (relaxed atomics); one writer per field.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

// A four-byte field holding an int or an IEEE single; floats travel as their bit pattern.
template <class T>
class ProgressField
{
    static_assert(sizeof(T) == 4, "progress fields are four bytes");

public:
    T load() const
    {
        const std::int32_t bits = word.load(std::memory_order_relaxed);
        T value;
        std::memcpy(&value, &bits, 4);
        return value;
    }
    void store(T value)
    {
        std::int32_t bits;
        std::memcpy(&bits, &value, 4);
        word.store(bits, std::memory_order_relaxed);
    }
    operator T() const { return load(); }
    ProgressField& operator=(T value)
    {
        store(value);
        return *this;
    }
    ProgressField& operator+=(T value)
    {
        store(load() + value);
        return *this;
    }

    std::atomic<std::int32_t> word{0};
};

// Field list: index, name, type. The single source of the layout below.
#define DUVANE_PROGRESS_FIELDS(X)                 \
    X(0, setupItem, std::int32_t)                 \
    X(1, setupItems, std::int32_t)                \
    X(2, meshComponent, std::int32_t)             \
    X(3, meshStarted, std::int32_t)               \
    X(4, meshComponents, std::int32_t)            \
    X(5, calcPhase, std::int32_t)                 \
    X(6, totalIteration, std::int32_t)            \
    X(7, totalEndIteration, std::int32_t)         \
    X(8, totalRemaining, std::int32_t)            \
    X(9, speedline, std::int32_t)                 \
    X(10, speedlineIteration, std::int32_t)       \
    X(11, speedlineIterations, std::int32_t)      \
    X(12, speedlineElapsed, std::int32_t)         \
    X(13, speedlineRemaining, std::int32_t)       \
    X(14, point, std::int32_t)                    \
    X(15, pointIteration, std::int32_t)           \
    X(16, pointIterations, std::int32_t)          \
    X(17, pointRemaining, std::int32_t)           \
    X(18, transientTime, float)                   \
    X(19, transientEndTime, float)                \
    X(20, transientRemaining, std::int32_t)       \
    X(21, transientSpeedline, std::int32_t)       \
    X(22, transientSpeedlineTime, float)          \
    X(23, transientSpeedlineEndTime, float)       \
    X(24, transientSpeedlineRemaining, std::int32_t) \
    X(25, transientPoint, std::int32_t)           \
    X(26, transientPointTime, float)              \
    X(27, transientPointEndTime, float)           \
    X(28, transientPointElapsed, std::int32_t)    \
    X(29, transientPointRemaining, std::int32_t)  \
    X(30, reportItemsDone, std::int32_t)          \
    X(31, reportItems, std::int32_t)

struct JobProgress
{
    static constexpr int fields = 32;
    static constexpr int bytes = 4 * fields;

#define DUVANE_PROGRESS_MEMBER(index, name, type) ProgressField<type> name;
    DUVANE_PROGRESS_FIELDS(DUVANE_PROGRESS_MEMBER)
#undef DUVANE_PROGRESS_MEMBER

    // The raw word of field k (0..31), whatever its type; k outside the record gives null.
    std::atomic<std::int32_t>* word(int k);
    const std::atomic<std::int32_t>* word(int k) const;
    // Word access by field index for code that addresses the record as 32 words.
    std::atomic<std::int32_t>& operator[](int k) { return *word(k); }
    const std::atomic<std::int32_t>& operator[](int k) const { return *word(k); }

    // Iteration over the 32 words in field order.
    template <class Record, class Word>
    class Words
    {
    public:
        Words(Record* record, int k) : record(record), k(k) {}
        Word& operator*() const { return *record->word(k); }
        Words& operator++()
        {
            ++k;
            return *this;
        }
        bool operator!=(const Words& other) const { return k != other.k; }

    private:
        Record* record;
        int k;
    };
    Words<JobProgress, std::atomic<std::int32_t>> begin() { return {this, 0}; }
    Words<JobProgress, std::atomic<std::int32_t>> end() { return {this, fields}; }
    Words<const JobProgress, const std::atomic<std::int32_t>> begin() const { return {this, 0}; }
    Words<const JobProgress, const std::atomic<std::int32_t>> end() const { return {this, fields}; }

    // Every field to zero, as at the start of each routine.
    void zero();
    // The 128 bytes, field by field: a copy may mix successive updates but never halves of one.
    void copyTo(void* out) const;
};

static_assert(sizeof(JobProgress) == JobProgress::bytes, "the progress record is 128 bytes");
#define DUVANE_PROGRESS_OFFSET(index, name, type) \
    static_assert(offsetof(JobProgress, name) == 4 * (index), "progress field " #name " is out of place");
DUVANE_PROGRESS_FIELDS(DUVANE_PROGRESS_OFFSET)
#undef DUVANE_PROGRESS_OFFSET
