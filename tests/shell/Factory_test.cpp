/*
 * Tests the shared id counter: it starts at one, and peeking does not draw. Copies of a
 * Factory_IdCounter handle all draw from one sequence, so ids stay unique even when two threads
 * draw at once through different copies.
 */
#include "shell/Factory.h"

#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace _KORRIN_ {

TEST(Factory, IdCounterStartsAtOneAndPeekDoesNotAdvance) {
    const Factory_IdCounter C = Factory_NewIdCounter();
    EXPECT_EQ(Factory_IdCounter_Peek(*C), 1);
    EXPECT_EQ(Factory_IdCounter_Peek(*C), 1);
    EXPECT_EQ(Factory_IdCounter_Next(*C), 1);
    EXPECT_EQ(Factory_IdCounter_Peek(*C), 2);
    EXPECT_EQ(Factory_IdCounter_Next(*C), 2);
}

TEST(Factory, ClonesSharingACounterNeverRepeatAnId) {
    // A factory and its clone hold the same counter; each thread draws through its own share.
    const Factory_IdCounter Original = Factory_NewIdCounter();
    // Copying the handle shares the counter rather than duplicating it, so draws through either
    // copy continue 1, 2, 3.
    const Factory_IdCounter Clone = Original;
    EXPECT_EQ(Factory_IdCounter_Next(*Original), 1);
    EXPECT_EQ(Factory_IdCounter_Next(*Clone), 2);
    EXPECT_EQ(Factory_IdCounter_Next(*Original), 3);

    constexpr int PerThread = 20000;
    std::vector<int64_t> A, B;
    A.reserve(PerThread);
    B.reserve(PerThread);
    std::thread Ta([&] { for (int I = 0; I < PerThread; ++I) A.push_back(Factory_IdCounter_Next(*Original)); });
    std::thread Tb([&] { for (int I = 0; I < PerThread; ++I) B.push_back(Factory_IdCounter_Next(*Clone)); });
    Ta.join();
    Tb.join();
    std::set<int64_t> All(A.begin(), A.end());
    All.insert(B.begin(), B.end());
    // 40000 distinct values mean no id was handed out twice. With 1 to 3 already drawn, they run
    // from 4 to 40003, and the next peek gives 40004.
    EXPECT_EQ(All.size(), size_t(2 * PerThread));
    EXPECT_EQ(*All.begin(), 4);
    EXPECT_EQ(*All.rbegin(), 3 + 2 * PerThread);
    EXPECT_EQ(Factory_IdCounter_Peek(*Original), 4 + 2 * PerThread);
}

}  // namespace _KORRIN_
