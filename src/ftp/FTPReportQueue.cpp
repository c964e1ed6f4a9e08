#include "ftp/FTPReportQueue.h"

FTPReportQueue::Hold::Hold(const FTPReportQueue& queue) : m_state(queue.m_state)
{
    ++m_state->holds;
}

FTPReportQueue::Hold::~Hold()
{
    // Still held meanwhile, so that events handled inside a report only add to the queue.
    while (m_state->holds == 1 && !m_state->reports.empty()) {
        const Report report = std::move(m_state->reports.front());
        m_state->reports.pop_front();
        report();
    }
    --m_state->holds;
}

void FTPReportQueue::Add(Report report)
{
    const Hold hold(*this);
    m_state->reports.push_back(std::move(report));
}
