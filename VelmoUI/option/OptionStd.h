#pragma once
// The drawing options of the project: which drawings, tables and marks each
// sheet family shows, scales, dimension lines and the drawing frame.  Its
// archive (version 17) is the drawing options' part of the project body and
// the whole of a ".vqx" option file.
//
// This store keeps the archived items as they are laid out (item by item,
// in the archive's order); the option pages and sheet families name the
// fields when they come.

#include <mfc/Afx.h>

#include <vector>

class COptionStd
{
public:
	static constexpr int kVersion = 17;
	// A scale list longer than this is not an option file's.
	static constexpr LONGLONG kMaxScaleCount = 4096;

	COptionStd();
	virtual ~COptionStd();

	void Serialize(CArchive& ar);

	// The drawing frame (sheet border) file, the second text of the archive.
	CString GetDogakFile() const { return m_items[0].s[1]; }
	void SetDogakFile(LPCTSTR lpsz) { m_items[0].s[1] = lpsz; }

	// Values of one archive item (0-based in the archive's order), for the
	// pages and for tests.
	struct Item
	{
		std::vector<CString> s;
		std::vector<int> i;     // ints; a 64-bit flag set is two ints, low word first
		std::vector<double> d;  // doubles or the values of a scale list
		CWordArray w;
	};
	Item& GetItem(int n) { return m_items[(size_t)n]; }
	int GetItemCount() const { return (int)m_items.size(); }

private:
	std::vector<Item> m_items;
};
