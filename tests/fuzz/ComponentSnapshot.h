#pragma once
// What a tree of components holds, read through the type information rather than the streamer:
// one line per component (its name, class and parent, then the value of every stored published
// property), sorted. Two trees that read from texts written one from the other must give the
// same snapshot, whatever the writer left out.

#include "platform/core/TComponent.h"

#include <string>

// Root and every component it owns, recursively.
std::string ComponentSnapshot(TComponent* Root);

// The lines of one snapshot that the other lacks, each marked "-" (only in First) or "+"; empty
// when they are equal.
std::string SnapshotDifference(const std::string& First, const std::string& Second);
