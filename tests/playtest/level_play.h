#pragma once

#include "playtest/playthrough.h"

#include <gtest/gtest.h>

#include <set>

/// The routes in the routes folder that are, or are not, named like a level, without their extension.
std::vector<std::string> routeNames(bool ofLevels);
std::filesystem::path routeFile(const std::string& name);
/// "level1_2" for "level1-2".
std::string testName(const testing::TestParamInfo<std::string>& route);

/// Runs the work in a process of its own, so that nothing the game keeps from one run reaches the next, and gives
/// the text that it gave; an error's text when it threw or crashed.
std::string apart(const std::function<std::string()>& work);

/// Plays a level from its start in the whole game, as `playtest --scene` does, with these orders for every frame, and
/// gives the errors that were logged meanwhile.
std::vector<std::string> playLevel(const std::string& level, const playtest::Playthrough::Driver& driver);

/// A level's faults are none, unless it is still listed as failing; a listed level that has none must come off the
/// list, so that the list stays true.
void expectFaultsAsListed(const std::set<std::string>& stillFailing, const std::string& level,
                          const std::vector<std::string>& faults);
