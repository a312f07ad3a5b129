// What the guest program reports on the serial console, one line each, for the host to read:
//   VMTEST PASS name | VMTEST FAIL name: why | VMTEST INFO text | VMTEST FIGURE name: numbers
// and a closing "VMTEST SUMMARY n passed, m failed".
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace starbridge::vmtest {

using Micros = std::chrono::duration<double, std::micro>;

class CheckLog {
public:
    void Check(bool ok, const std::string& name, const std::string& why = {});
    void Info(const std::string& text);
    // Count, median, 95th percentile and largest of the samples, in milliseconds.
    void Figure(const std::string& name, std::vector<Micros> samples);
    // Prints the summary; the process's exit status.
    int Finish();

private:
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace starbridge::vmtest
