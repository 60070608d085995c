#pragma once
// A frame element between two joints, with its loads (one record per load
// case) and results (one record per result set).

#include <Kelvo/LoadForce.h>
#include <Kelvo/ResultForce.h>

// Element class bits written by the girder model build.
enum
{
	ELEMENT_GIRDER = 1,
	ELEMENT_CROSSBEAM = 2,
	ELEMENT_SUPPORT = 8
};

class CElement
{
public:
	WORD m_nIdx = 0;
	WORD m_nJStt = 0;               // joint i
	WORD m_nJEnd = 0;               // joint j
	long m_nType = 4;               // type code given to AddElement (4: frame)
	long m_nFlag = 0;               // class bits (ELEMENT_GIRDER ...)
	long m_nPositive = 1;           // section-side (positive-moment) flag
	long m_nKind = 0;               // element kind of the deck model (0 slab ... 4 cross beam)
	CString m_szFrameSectionName;

	CElement() = default;
	CElement(const CElement&) = delete;
	CElement& operator=(const CElement&) = delete;

	CLoadForce* GetLoadForce(long i) const
	{
		return i >= 0 && i < (long)m_LoadForce.size() ? m_LoadForce[i].get() : nullptr;
	}
	int GetLoadForceSize() const { return (int)m_LoadForce.size(); }
	void MakeLoadForce(int n);

	int GetResultSize() const { return (int)m_Result.size(); }
	CResultForce* GetResultForce(long i) const
	{
		return i >= 0 && i < (long)m_Result.size() ? m_Result[i].get() : nullptr;
	}
	CResultForce* MakeResultForce(long i);
	void RemoveResult() { m_Result.clear(); }
	void TrimResult(int n)
	{
		if (n >= 0 && n < (int)m_Result.size())
			m_Result.resize(n);
	}

	void Serialize(CArchive& ar);

private:
	std::vector<std::unique_ptr<CLoadForce>> m_LoadForce;
	std::vector<std::unique_ptr<CResultForce>> m_Result;
};
