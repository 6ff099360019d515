// Assigns a source value to a fresh target and checks that the target's
// header stayed as construction made it, whatever the source's header says.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "DataTypeBase.h"

template <class T>
std::unique_ptr<T> AssignToFresh(T source) {
    HeaderOf(source).m_uValidFlag = 1;
    HeaderOf(source).m_uThirdWord = 99;
    HeaderOf(source).m_uTypeId = 1234;
    auto target = std::make_unique<T>();
    *target = source;
    EXPECT_EQ(+HeaderOf(*target).m_uTypeId, static_cast<uint32_t>(T::kItemId)) << "header copied";
    EXPECT_EQ(+HeaderOf(*target).m_uValidFlag, 0u) << "header copied";
    EXPECT_EQ(+HeaderOf(*target).m_uThirdWord, ItemThirdWord(T::kItemId)) << "header copied";
    return target;
}
