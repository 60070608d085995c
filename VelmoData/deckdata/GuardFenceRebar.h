#pragma once
// Reinforcement record of one concrete barrier.  The deck data fills it in;
// here it carries what the barrier record needs: construction, copy and its
// own versioned archive (class version 2).
//
// Archive: int version, the mark text, int shear-bar type, int count of
// main-bar sets.

#include <mfc/Afx.h>

class CGuardFenceRebar : public CObject
{
public:
	static constexpr int kVersion = 2;

	CGuardFenceRebar();
	~CGuardFenceRebar() override;
	CGuardFenceRebar(const CGuardFenceRebar&) = delete;
	CGuardFenceRebar& operator=(const CGuardFenceRebar& src);

	void Serialize(CArchive& ar) override;

	CString GetTextMark() const { return m_sTextMark; }
	void SetTextMark(const CString& s) { m_sTextMark = s; }
	long GetTypeShearBar() const { return m_nTypeShearBar; }
	void SetTypeShearBar(long n) { m_nTypeShearBar = n; }
	long GetCntMainBarSet() const { return m_nCntMainBarSet; }
	void SetCntMainBarSet(long n) { m_nCntMainBarSet = n; }
	// Concrete strength of the barrier (kgf/cm²); not stored yet, the deck
	// data adds it to the archive.
	double GetFck() const { return m_dFck; }
	void SetFck(double d) { m_dFck = d; }

private:
	CString m_sTextMark;
	long m_nTypeShearBar;
	long m_nCntMainBarSet;
	double m_dFck = 210.0;
};
