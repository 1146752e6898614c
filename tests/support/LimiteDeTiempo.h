#pragma once
// A time limit for a test whose fault would be a call that never returns: if
// the test is still in the limit's scope when it runs out, the test program
// says what did not return and ends at once, failed, so the run goes on with
// the next test instead of waiting for its own time-out.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace prueba {

class LimiteDeTiempo
{
public:
    LimiteDeTiempo(std::chrono::seconds limite, std::string que)
        : m_vigia([this, limite, que = std::move(que)] {
            std::unique_lock<std::mutex> cierre(m_cierre);
            if (m_fin.wait_for(cierre, limite, [this] { return m_terminado; }))
                return;
            std::fprintf(stderr,
                         "FAILED: %s did not return within %lld s\n",
                         que.c_str(),
                         static_cast<long long>(limite.count()));
            std::fflush(stderr);
            std::_Exit(1);
        })
    {}
    ~LimiteDeTiempo()
    {
        {
            const std::lock_guard<std::mutex> cierre(m_cierre);
            m_terminado = true;
        }
        m_fin.notify_one();
        m_vigia.join();
    }
    LimiteDeTiempo(const LimiteDeTiempo &) = delete;
    LimiteDeTiempo &operator=(const LimiteDeTiempo &) = delete;

private:
    std::mutex m_cierre;
    std::condition_variable m_fin;
    bool m_terminado = false;
    std::thread m_vigia; // last: it starts once the rest is ready
};

} // namespace prueba
