#pragma once
// Older barrier record: the nine section dimensions (mm) and a side code,
// without kind, text or reinforcement.  Kept for its archive form.

#include <mfc/Afx.h>

class CGuardFence : public CObject
{
public:
	CGuardFence();
	~CGuardFence() override;
	CGuardFence(const CGuardFence&) = delete;
	CGuardFence& operator=(const CGuardFence& src) = default;

	void Serialize(CArchive& ar) override;

	// 0 left, 2 right, 1 centre.
	long GetPosition() const { return m_nPlace == -1 ? 0 : (m_nPlace == 1 ? 2 : 1); }
	double GetHeight() const { return m_H1 + m_H2 + m_H3; }
	double GetWidth() const { return m_W1 + m_W2 + m_W3 + m_W4 + m_W5; }

	double m_D1, m_W1, m_W2, m_W3, m_W4, m_W5, m_H1, m_H2, m_H3;
	long m_nPlace;
};
