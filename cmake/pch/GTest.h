// GoogleTest and GoogleMock, read by every test source.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>
