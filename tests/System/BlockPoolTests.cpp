/*
 * Tests the pool behind System::BlockPoolAllocator by placing shared records in it and comparing
 * addresses. Make uses std::allocate_shared, which puts a record and its reference counts in one
 * block, so the block is freed when the last reference goes. Raw pointers kept across a release
 * serve only as addresses to compare and are never dereferenced.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "System/BlockPool.h"

namespace {

struct Record {
    std::string text;
    std::int64_t value = 0;
};

std::shared_ptr<Record> Make(const std::shared_ptr<System::BlockPool>& pool, std::string text, std::int64_t value) {
    return std::allocate_shared<Record>(System::BlockPoolAllocator<Record>(pool), Record{std::move(text), value});
}

TEST(BlockPool, AReleasedBlockServesTheNextRecord) {
    auto pool = std::make_shared<System::BlockPool>();
    // The temporary shared pointer ends with this statement, so its block is free again before the
    // second record is made.
    const Record* first = Make(pool, "a", 1).get();
    auto second = Make(pool, "b", 2);
    EXPECT_EQ(second.get(), first);
    EXPECT_EQ(second->text, "b");
    EXPECT_EQ(second->value, 2);
}

// Many live records at once: every one distinct, aligned, intact; released and made again, the
// same blocks come back.
TEST(BlockPool, LiveRecordsGetDistinctAlignedBlocksThatComeBackAfterRelease) {
    auto pool = std::make_shared<System::BlockPool>();
    std::vector<std::shared_ptr<Record>> records;
    for (int i = 0; i < 3000; ++i) records.push_back(Make(pool, "record " + std::to_string(i), i));
    std::set<const Record*> blocks;
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(records[i]->value, i);
        ASSERT_EQ(records[i]->text, "record " + std::to_string(i));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(records[i].get()) % alignof(Record), 0U);
        blocks.insert(records[i].get());
    }
    EXPECT_EQ(blocks.size(), 3000U);
    records.clear();
    for (int i = 0; i < 3000; ++i) records.push_back(Make(pool, "again", i));
    // A record placed in fresh memory would have an address outside the first 3000 and a count of
    // 0.
    for (const auto& record : records) EXPECT_EQ(blocks.count(record.get()), 1U);
}

TEST(BlockPool, ARecordOutlivesTheOwnerOfItsPool) {
    std::shared_ptr<Record> record;
    {
        auto pool = std::make_shared<System::BlockPool>();
        record = Make(pool, "kept", 5);
    }
    // The only named handle to the pool is gone here, yet the record must stay readable, and the
    // reset below must still have a pool to give its block back to.
    EXPECT_EQ(record->text, "kept");
    record.reset();
}

TEST(BlockPool, ABlockOfAnotherSizeComesFromTheHeap) {
    auto pool = std::make_shared<System::BlockPool>();
    auto record = Make(pool, "r", 1);
    auto number = std::allocate_shared<std::int32_t>(System::BlockPoolAllocator<std::int32_t>(pool), 3);
    struct Big {
        char bytes[512];
    };
    auto big = std::allocate_shared<Big>(System::BlockPoolAllocator<Big>(pool));
    EXPECT_EQ(*number, 3);
    big->bytes[511] = 'x';
    const Record* old = record.get();
    record.reset();
    number.reset();
    big.reset();
    // The int and Big were released after the record, yet the next record gets the record's old
    // block. Had their blocks joined the free ones, one of them could have been handed out
    // instead.
    EXPECT_EQ(Make(pool, "s", 2).get(), old);
}

} // namespace
