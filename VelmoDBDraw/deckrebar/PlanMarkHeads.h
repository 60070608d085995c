#pragma once
// The heads of the deck plan's mark lists (the main and skew bar groups of
// a span, which do not depend on the drawing's scale), kept while a drawing
// that labels the same span more than once is made: the trials of a scale
// search.  While one is held, the plan drawer makes each span's head once
// and builds the rest of the list at each drawing's own scale.  The deck
// must not change while one is held: the holder is a scope inside one
// drawing of a page, which reads the data and writes none of it.  Scopes
// nest; the innermost one answers.

#include "VelmoData/deckdata/RimvoData.h"

#include <memory>
#include <vector>

class CPlanMarkHeads
{
public:
	CPlanMarkHeads();
	~CPlanMarkHeads();
	CPlanMarkHeads(const CPlanMarkHeads&) = delete;
	CPlanMarkHeads& operator=(const CPlanMarkHeads&) = delete;

	// The head of span nJigan of pDeck, made on first asking.
	const CRimvoData::MarkList& Head(CRimvoData* pDeck, long nJigan);
	// How many heads were made (not taken from the store).
	long GetMadeCount() const { return m_nMade; }

	// The scope held on this thread; null when none is (or when keeping is
	// switched off).
	static CPlanMarkHeads* Current();
	// Whether scopes keep heads (on unless switched off, for comparison).
	static void SetKept(bool bKept);
	static bool Kept();

private:
	struct Entry
	{
		const CRimvoData* pDeck;
		long nJigan;
		CRimvoData::MarkList list;
	};
	std::vector<std::unique_ptr<Entry>> m_arrEntry;
	CPlanMarkHeads* m_pOuter = nullptr;
	long m_nMade = 0;
};
