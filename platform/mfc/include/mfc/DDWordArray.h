#pragma once
// Growable array of doubles kept as two word arrays, the low and the high
// 32 bits of each value's bit pattern; values keep their exact bits
// (negative zero, not-a-number patterns).  Archive: a 4-byte count, then
// each value as an 8-byte double.

#include <mfc/Afx.h>

class CDDWordArray
{
public:
	struct Words
	{
		DWORD dwLow;
		DWORD dwHigh;
	};

	CDDWordArray();
	CDDWordArray(const CDDWordArray& src);
	virtual ~CDDWordArray();

	INT_PTR GetSize() const { return m_arrLow.GetSize(); }
	INT_PTR GetUpperBound() const { return m_arrLow.GetSize() - 1; }
	void SetSize(int nSize, int nGrowBy = -1);
	void RemoveAll();

	double GetAt(int i) const;
	double operator[](int i) const { return GetAt(i); }
	void SetAt(int i, double v);
	int Add(double v);
	void InsertAt(int i, double v, int nCount = 1);
	void RemoveAt(int i, int nCount = 1);

	// The raw halves, moved without interpretation.
	Words GetAtWords(int i) const;
	void SetAtWords(int i, const Words& w);
	int AddWords(const Words& w);

	CDDWordArray& operator=(const CDDWordArray& src);

	void Serialize(CArchive& ar);

private:
	CDWordArray m_arrLow;
	CDWordArray m_arrHigh;
};
