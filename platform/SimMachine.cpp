#include "SimMachine.h"

#include <map>
#include <mutex>
#include <vector>

#include "LastError.h"

namespace host {
namespace {

struct Failure {
    DWORD error;
    int times;
    int skip;
};

struct State {
    std::mutex lock;
    std::vector<void (*)()> resets;
    std::map<std::string, Failure> failures;
    std::map<std::string, int> counts;
};

State& S() {
    static State* s = new State;  // never destroyed: used by static destructors at exit
    return *s;
}

}  // namespace

void RegisterReset(void (*reset)()) {
    std::lock_guard<std::mutex> g(S().lock);
    S().resets.push_back(reset);
}

void ResetMachine() {
    std::vector<void (*)()> resets;
    {
        std::lock_guard<std::mutex> g(S().lock);
        resets = S().resets;
        S().failures.clear();
        S().counts.clear();
    }
    for (auto r : resets) r();
}

void FailCall(const std::string& call, DWORD error, int times, int skip) {
    std::lock_guard<std::mutex> g(S().lock);
    S().failures[call] = Failure{error, times, skip};
}

void ClearFailures() {
    std::lock_guard<std::mutex> g(S().lock);
    S().failures.clear();
}

int CallCount(const std::string& call) {
    std::lock_guard<std::mutex> g(S().lock);
    auto it = S().counts.find(call);
    return it == S().counts.end() ? 0 : it->second;
}

std::map<std::string, int> CallCounts() {
    std::lock_guard<std::mutex> g(S().lock);
    return S().counts;
}

void ResetCallCounts() {
    std::lock_guard<std::mutex> g(S().lock);
    S().counts.clear();
}

DWORD EnterCall(const char* call) {
    DWORD error = 0;
    {
        std::lock_guard<std::mutex> g(S().lock);
        ++S().counts[call];
        auto it = S().failures.find(call);
        if (it != S().failures.end()) {
            Failure& f = it->second;
            if (f.skip > 0) {
                --f.skip;
            } else if (f.times != 0) {
                error = f.error;
                if (f.times > 0 && --f.times == 0) S().failures.erase(it);
            }
        }
    }
    if (error) SetLastError(error);
    return error;
}

}  // namespace host
