// The progress record as callers of the exported interface see it: 128 bytes, field k at 4k.
#include <gtest/gtest.h>

#include <cstring>

#include "runs/ProgressRecord.hpp"
#include "runtime/Duvane.h"
#include "runtime/DuvaneCase.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/NyraRoutines.hpp"

namespace {

// Pins down the binary layout of the progress record, which callers read as raw bytes. The offsets
// of the named fields are compared with fixed numbers and with the constants that the commands
// use. Values are then written through the named fields or by byte offset, copied out with
// copy_progress, and read back from the byte buffer by the two helpers here. Moving a field or
// changing its size breaks these tests, as it would break every reader that relies on an offset.
std::int32_t intAt(const unsigned char* bytes, int offset)
{
    std::int32_t value;
    std::memcpy(&value, bytes + offset, 4);
    return value;
}

float floatAt(const unsigned char* bytes, int offset)
{
    float value;
    // Takes the four bytes as a float without conversion; memcpy does this for any offset, without
    // alignment or aliasing trouble.
    std::memcpy(&value, bytes + offset, 4);
    return value;
}

}  // namespace

TEST(ProgressRecord, FieldsSitAtTheirOffsets)
{
    // 32 words of four bytes each. A further field would have to fail here at compile time.
    static_assert(sizeof(JobProgress) == 128);
    struct Expected { std::size_t offset, at; };
    const Expected table[] = {
        {offsetof(JobProgress, setupItem), 0},          {offsetof(JobProgress, meshComponents), 16},
        {offsetof(JobProgress, calcPhase), 20},         {offsetof(JobProgress, totalIteration), 24},
        {offsetof(JobProgress, speedline), 36},         {offsetof(JobProgress, point), 56},
        {offsetof(JobProgress, pointRemaining), 68},    {offsetof(JobProgress, transientTime), 72},
        {offsetof(JobProgress, transientSpeedline), 84}, {offsetof(JobProgress, transientPoint), 100},
        {offsetof(JobProgress, transientPointTime), 104}, {offsetof(JobProgress, reportItems), 124},
    };
    for (const Expected& e : table) EXPECT_EQ(e.offset, e.at);
    // The commands read the record by these offsets.
    EXPECT_EQ(offsetof(JobProgress, calcPhase), std::size_t(progressMode));
    EXPECT_EQ(offsetof(JobProgress, totalIteration), std::size_t(progressIteration));
    EXPECT_EQ(offsetof(JobProgress, speedline), std::size_t(progressSpeedline));
    EXPECT_EQ(offsetof(JobProgress, point), std::size_t(progressPoint));
    EXPECT_EQ(offsetof(JobProgress, transientSpeedline), std::size_t(progressTransientSpeedline));
    EXPECT_EQ(offsetof(JobProgress, transientPoint), std::size_t(progressTransientPoint));
}

TEST(ProgressRecord, NamedFieldsReachTheCopiedBytes)
{
    DuvaneCase session;
    DuvaneJob job(&session);
    unsigned char bytes[128];
    // The buffer is filled with ones first, so the zero check below proves that copy_progress
    // wrote every one of the 128 bytes.
    std::memset(bytes, 0xff, sizeof bytes);
    job.copy_progress(bytes);
    for (int i = 0; i < 128; ++i) ASSERT_EQ(bytes[i], 0) << "a new job's record is zero at byte " << i;

    job.progress.setupItem = 3;
    job.progress.setupItems = 3;
    job.progress.transientTime = 1.5f;
    // The float field also supports +=; 1.5 and 0.25 give the 1.75 read at byte 72.
    job.progress.transientTime += 0.25f;
    job.progress.transientPointEndTime = 0.05f;
    job.progress.reportItems = -7;
    job.copy_progress(bytes);
    EXPECT_EQ(intAt(bytes, 0), 3);
    EXPECT_EQ(intAt(bytes, 4), 3);
    EXPECT_FLOAT_EQ(floatAt(bytes, 72), 1.75f);
    EXPECT_FLOAT_EQ(floatAt(bytes, 108), 0.05f);
    EXPECT_EQ(intAt(bytes, 124), -7);
    EXPECT_EQ(intAt(bytes, 8), 0);

    // The byte-offset accessors and the named fields are the same words.
    job.set_progress(24, 700);
    EXPECT_EQ(job.progress.totalIteration.load(), 700);
    // get_progress returns the raw 32-bit word, so for a float field it is compared with the
    // stored word and not with 1.75.
    EXPECT_EQ(job.get_progress(72), job.progress.transientTime.word.load());

    job.zero_progress();
    job.copy_progress(bytes);
    for (int i = 0; i < 128; ++i) ASSERT_EQ(bytes[i], 0) << "zeroed at byte " << i;
}

// Valid indices run from 0 to 31, and word returns a null pointer outside them. Word 31 begins at
// byte 124, which is reportItems.
TEST(ProgressRecord, WordsAreAddressedByIndexOnly)
{
    JobProgress record;
    EXPECT_EQ(record.word(-1), nullptr);
    EXPECT_EQ(record.word(32), nullptr);
    record[31].store(9);
    EXPECT_EQ(record.reportItems.load(), 9);
    int count = 0;
    // Only the word stored above is not zero, so 31 of the 32 words are counted, and the loop must
    // visit them all.
    for (auto& w : record) count += w.load() == 0;
    EXPECT_EQ(count, 31);
}
