#pragma once
// The socket chat's receiving road, registered and summed up beside the wire benchmarks.

#include <map>
#include <string>

// Median counters of each run, by "name/argument".
using MedianCounters = std::map<std::string, std::map<std::string, double>>;

void registerChatBenchmarks();
void printChatSummary(const MedianCounters &medians);
