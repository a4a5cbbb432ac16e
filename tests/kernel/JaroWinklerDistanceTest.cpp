/*
 * Compares Jaro-Winkler similarities with exact fractions and checks the test for a blank query.
 */
#include "kernel/JaroWinklerDistance.h"

#include <gtest/gtest.h>

using namespace Kesto::Helpers::JaroWinklerDistance;

TEST(JaroWinklerDistance, RatesKnownPairs)
{
    // MARTHA and MARHTA share six letters with one transposition: (1 + 1 + 5/6) / 3 = 17/18, and
    // the common prefix of three adds 0.3 of the missing 1/18, giving 173/180. AB and AC stay at
    // 2/3 without a prefix bonus. The Cyrillic pair rates the same, so characters are compared,
    // not bytes.
    const struct {
        const char* first;
        const char* second;
        double similarity;
    } cases[] = {
        {"", "", 1},
        {"", "A", 0},
        {"A", "", 0},
        {"A", "A", 1},
        {"abc", "ABC", 0},
        {"MARTHA", "MARHTA", 173.0 / 180},
        {"DWAYNE", "DUANE", 21.0 / 25},
        {"DIXON", "DICKSONX", 61.0 / 75},
        {"CRATE", "TRACE", 11.0 / 15},
        {"AB", "AC", 2.0 / 3},
        {"ЖБ", "ЖВ", 2.0 / 3},
        {"STATE UNIVERSITY", "STATE", 69.0 / 80},
    };
    for (const auto& [first, second, similarity] : cases)
        EXPECT_NEAR(getSimilarity(first, second), similarity, 1e-12) << first << " against " << second;
}

TEST(JaroWinklerDistance, RecognisesABlankQuery)
{
    // An empty text counts as blank.
    EXPECT_TRUE(containsIdenticalCharacters("", ' '));
    EXPECT_TRUE(containsIdenticalCharacters("   ", ' '));
    EXPECT_FALSE(containsIdenticalCharacters(" a ", ' '));
}
