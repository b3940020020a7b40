/*
 * Registers one empty test, so NumberBox.h must compile here.
 */
#include "NumberBox.h"

#include <gtest/gtest.h>

TEST (NumberBoxEdit, Placeholder) {}
