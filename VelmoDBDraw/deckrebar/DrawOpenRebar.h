#pragma once
// The drawer of a deck opening and its bars.  The type chooses the
// opening of the deck data: 0 the circular opening, 1 the rectangular one.

class CDataManage;

class CDrawOpenRebar
{
public:
	// Circular opening after construction.
	explicit CDrawOpenRebar(CDataManage* pDataManage);
	virtual ~CDrawOpenRebar();

	void SetType(int nType) { m_nTypeBar = nType; }
	int GetType() const { return m_nTypeBar; }

protected:
	CDataManage* m_pDataManage;  // not owned
	int m_nTypeBar = 0;
};
