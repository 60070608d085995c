#pragma once
// Drawing of a concrete section.  An object keeps no state of its own: a
// copy copies nothing.

class CDrawSection
{
public:
	CDrawSection() {}
	CDrawSection(const CDrawSection&) {}
	CDrawSection& operator=(const CDrawSection&) { return *this; }
	virtual ~CDrawSection() {}
};
