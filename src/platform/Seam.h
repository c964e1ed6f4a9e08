// Seam: the one instance of a service of the outside world, which a test can replace for a while.
#pragma once

#include <utility>

template <class Service>
class Seam {
public:
    static Service& Current()
    {
        static Service real;
        return s_replacement ? *s_replacement : real;
    }

    // While this object lives, Current() gives `replacement`.
    explicit Seam(Service& replacement) : m_previous(std::exchange(s_replacement, &replacement)) {}
    ~Seam() { s_replacement = m_previous; }
    Seam(const Seam&) = delete;
    Seam& operator=(const Seam&) = delete;

private:
    static inline Service* s_replacement = nullptr;
    Service* m_previous;
};
