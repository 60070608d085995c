// The rebar cycle and shape stores of the deck data.

#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/DeckRebarNames.h"

#include <stdexcept>

namespace rimvo_stores
{
// Gives the deck's rebar cycles and rebar shapes a separate vector for each section and each base
// position, and lets the CRimvoData methods reach them by number. Four lookup functions turn a
// number into the address of its vector, or nullptr if the number is unknown, and the methods
// below build on them. Adds and removes therefore ignore an unknown number, while queries answer
// null, zero, FALSE or empty. Pointers handed out refer to the stored elements themselves, so
// adding to or clearing that store can leave them dangling.
template <class T>
T& At(std::vector<T>& v, long n)
{
	// The sign is tested before the cast because a negative n would wrap to a huge unsigned value.
	// With three elements, 0 to 2 pass while -1 and 3 throw.
	if (n < 0 || static_cast<size_t>(n) >= v.size())
		throw std::out_of_range("invalid vector<T> subscript");
	return v[static_cast<size_t>(n)];
}

// Returns the address of the deck's own vector, not a copy, so callers change the deck through it.
// A new section needs a case here and in ShapeBySection, or its data is silently dropped.
CRimvoData::CycleStore* CycleBySection(CRimvoData& d, long nSection)
{
	switch (nSection)
	{
	case SECTION_DAN: return &d.m_arrRebarCycleDan;
	case SECTION_CEN: return &d.m_arrRebarCycleCen;
	case SECTION_SKEW_STT: return &d.m_arrRebarCycleSkewStt;
	case SECTION_SKEW_END: return &d.m_arrRebarCycleSkewEnd;
	case SECTION_PIER: return &d.m_arrRebarCycleJijum;
	default: return nullptr;
	}
}

// Base positions and sections are both plain longs, so the compiler does not notice a section
// number passed here by mistake.
CRimvoData::CycleStore* CycleByJong(CRimvoData& d, long nPos)
{
	switch (nPos)
	{
	case JONGBASEPOS_SLABCENTER: return &d.m_arrRebarCycleJongCenter;
	case JONGBASEPOS_SLABLEFT: return &d.m_arrRebarCycleJongLeft;
	case JONGBASEPOS_SLABRIGHT: return &d.m_arrRebarCycleJongRight;
	case JONGBASEPOS_SLABLC: return &d.m_arrRebarCycleJongLC;
	case JONGBASEPOS_SLABRC: return &d.m_arrRebarCycleJongRC;
	case JONGBASEPOS_ONCB: return &d.m_arrRebarCycleJongOnCB;
	default: return nullptr;
	}
}

CRimvoData::ShapeStore* ShapeBySection(CRimvoData& d, long nSection)
{
	switch (nSection)
	{
	case SECTION_DAN: return &d.m_arrRebarShapeDan;
	case SECTION_CEN: return &d.m_arrRebarShapeCen;
	case SECTION_SKEW_STT: return &d.m_arrRebarShapeSkewStt;
	case SECTION_SKEW_END: return &d.m_arrRebarShapeSkewEnd;
	case SECTION_PIER: return &d.m_arrRebarShapeJijum;
	default: return nullptr;
	}
}

// Must know the same positions as CycleByJong, otherwise a position could hold cycles but no
// shapes.
CRimvoData::ShapeStore* ShapeByJong(CRimvoData& d, long nPos)
{
	switch (nPos)
	{
	case JONGBASEPOS_SLABCENTER: return &d.m_arrRebarShapeJongCenter;
	case JONGBASEPOS_SLABLEFT: return &d.m_arrRebarShapeJongLeft;
	case JONGBASEPOS_SLABRIGHT: return &d.m_arrRebarShapeJongRight;
	case JONGBASEPOS_SLABLC: return &d.m_arrRebarShapeJongLC;
	case JONGBASEPOS_SLABRC: return &d.m_arrRebarShapeJongRC;
	case JONGBASEPOS_ONCB: return &d.m_arrRebarShapeJongOnCB;
	default: return nullptr;
	}
}
}  // namespace rimvo_stores

void CRimvoData::RemoveRebarCycleBySection(long nSection)
{
	if (CycleStore* p = rimvo_stores::CycleBySection(*this, nSection))
		p->clear();
}

void CRimvoData::AddRebarCycleBySection(long nSection, _REBAR_CYCLE cycle)
{
	if (CycleStore* p = rimvo_stores::CycleBySection(*this, nSection))
		p->push_back(cycle);
}

// Null means an unknown section; a bad nCycle in a known section throws from At instead of
// returning null.
_REBAR_CYCLE* CRimvoData::GetRebarCycleBySection(long nSection, long nCycle)
{
	CycleStore* p = rimvo_stores::CycleBySection(*this, nSection);
	return p ? &rimvo_stores::At(*p, nCycle) : nullptr;
}

CRimvoData::CycleStore* CRimvoData::GetRebarCycleBySection(long nSection)
{
	return rimvo_stores::CycleBySection(*this, nSection);
}

long CRimvoData::GetRebarCycleSuBySection(long nSection)
{
	CycleStore* p = rimvo_stores::CycleBySection(*this, nSection);
	return p ? static_cast<long>(p->size()) : 0;
}

// Counts the joints of one cycle on the upper or lower face. Unlike the pointer getter it checks
// the index itself, so a missing cycle gives 0 and no exception.
long CRimvoData::GetSizeHDanJointBySection(long nSection, long nCycle, int bUpper)
{
	CycleStore* p = rimvo_stores::CycleBySection(*this, nSection);
	if (p == nullptr || nCycle < 0 || static_cast<size_t>(nCycle) >= p->size())
		return 0;
	const _REBAR_CYCLE& c = (*p)[static_cast<size_t>(nCycle)];
	return static_cast<long>(bUpper ? c.m_dArrJointUp.GetSize() : c.m_dArrJointDn.GetSize());
}

BOOL CRimvoData::IsCycleValid(long nSection)
{
	return GetRebarCycleSuBySection(nSection) > 0;
}

void CRimvoData::RemoveRebarCycleByJongBasePos(long nJongBasePos)
{
	if (CycleStore* p = rimvo_stores::CycleByJong(*this, nJongBasePos))
		p->clear();
}

void CRimvoData::AddRebarCycleByJongBasePos(long nJongBasePos, _REBAR_CYCLE cycle)
{
	if (CycleStore* p = rimvo_stores::CycleByJong(*this, nJongBasePos))
		p->push_back(cycle);
}

// Builds a cycle from four arrays in fixed order: upper joints, lower joints, then the two value
// arrays. All have the same type, so swapped arguments compile unnoticed.
void CRimvoData::AddRebarCycleByJongBasePos(long nJongBasePos, CDoubleArray& a, CDoubleArray& b, CDoubleArray& c,
                                            CDoubleArray& d)
{
	CycleStore* p = rimvo_stores::CycleByJong(*this, nJongBasePos);
	if (p == nullptr)
		return;
	_REBAR_CYCLE cycle;
	cycle.m_dArrJointUp = a;
	cycle.m_dArrJointDn = b;
	cycle.m_dArrValue1 = c;
	cycle.m_dArrValue2 = d;
	p->push_back(cycle);
}

_REBAR_CYCLE* CRimvoData::GetRebarCycleByJongBasePos(long nJongBasePos, long nCycle)
{
	CycleStore* p = rimvo_stores::CycleByJong(*this, nJongBasePos);
	return p ? &rimvo_stores::At(*p, nCycle) : nullptr;
}

CRimvoData::CycleStore* CRimvoData::GetRebarCycleByJongBasePos(long nJongBasePos)
{
	return rimvo_stores::CycleByJong(*this, nJongBasePos);
}

long CRimvoData::GetRebarCycleSuByJongBasePos(long nJongBasePos)
{
	CycleStore* p = rimvo_stores::CycleByJong(*this, nJongBasePos);
	return p ? static_cast<long>(p->size()) : 0;
}

BOOL CRimvoData::IsCycleValidJong(long nJongBasePos)
{
	return GetRebarCycleSuByJongBasePos(nJongBasePos) > 0;
}

void CRimvoData::RemoveRebarShapeBySection(long nSection)
{
	if (ShapeStore* p = rimvo_stores::ShapeBySection(*this, nSection))
		p->clear();
}

void CRimvoData::AddRebarShapeArrAtSection(long nSection, ShapeList shapes)
{
	if (ShapeStore* p = rimvo_stores::ShapeBySection(*this, nSection))
		p->push_back(shapes);
}

CRimvoData::ShapeList* CRimvoData::GetRebarShapeArrBySection(long nSection, long nCycle)
{
	ShapeStore* p = rimvo_stores::ShapeBySection(*this, nSection);
	return p ? &rimvo_stores::At(*p, nCycle) : nullptr;
}

// Returns copies of one face's shapes, so changing the result leaves the store alone. An nCycle
// out of range still throws, through GetRebarShapeArrBySection.
CRimvoData::ShapeList CRimvoData::GetNewRebarShapeArrBySection(long nSection, long nCycle, int bUpper)
{
	ShapeList result;
	const ShapeList* pList = GetRebarShapeArrBySection(nSection, nCycle);
	if (pList == nullptr)
		return result;
	for (const _REBAR_SHAPE& s : *pList)
		if ((s.m_bUpper != 0) == (bUpper != 0))
			result.push_back(s);
	return result;
}

BOOL CRimvoData::IsShapeValid(long nSection)
{
	ShapeStore* p = rimvo_stores::ShapeBySection(*this, nSection);
	return p != nullptr && !p->empty();
}

void CRimvoData::RemoveRebarShapeByJongBasePos(long nJongBasePos)
{
	if (ShapeStore* p = rimvo_stores::ShapeByJong(*this, nJongBasePos))
		p->clear();
}

void CRimvoData::AddRebarShapeArrAtJongBasePos(long nJongBasePos, ShapeList shapes)
{
	if (ShapeStore* p = rimvo_stores::ShapeByJong(*this, nJongBasePos))
		p->push_back(shapes);
}

// A store holding fewer than two lists answers nullptr before nCycle is looked at; from two lists
// on, a bad index throws.
CRimvoData::ShapeList* CRimvoData::GetRebarShapeArrByJongBasePos(long nJongBasePos, long nCycle)
{
	ShapeStore* p = rimvo_stores::ShapeByJong(*this, nJongBasePos);
	if (p == nullptr || p->size() < 2)
		return nullptr;
	return &rimvo_stores::At(*p, nCycle);
}

// Picks the face by the word contained in the shape's name, where the section variant reads
// m_bUpper. Renaming a shape can therefore move it out of the result.
CRimvoData::ShapeList CRimvoData::GetNewRebarShapeArrByJongBasePos(long nJongBasePos, long nCycle, int bUpper)
{
	ShapeList result;
	const ShapeList* pList = GetRebarShapeArrByJongBasePos(nJongBasePos, nCycle);
	if (pList == nullptr)
		return result;
	const char* szLayer = bUpper ? deck_names::kUpperFace : deck_names::kLowerFace;
	// Find gives the position of the match, so 0 is a hit at the start of the name and -1 means
	// absent.
	for (const _REBAR_SHAPE& s : *pList)
		if (s.m_sName.Find(szLayer) >= 0)
			result.push_back(s);
	return result;
}

// Copies the points of the first shape whose whole name equals sName; later duplicates are not
// reached. An empty result can mean an unknown name, an unavailable list or a shape without
// points.
CDPointArray CRimvoData::GetRebarShapeByJongBasePos(long nJongBasePos, long nCycle, CString sName)
{
	CDPointArray result;
	const ShapeList* pList = GetRebarShapeArrByJongBasePos(nJongBasePos, nCycle);
	if (pList == nullptr)
		return result;
	for (const _REBAR_SHAPE& s : *pList)
		if (s.m_sName == sName)
		{
			result = s.m_xyArrShape;
			break;
		}
	return result;
}

// Tests only that the store has an entry, so TRUE does not promise a non-null list from
// GetRebarShapeArrByJongBasePos, which wants two.
BOOL CRimvoData::IsShapeValidJong(long nJongBasePos)
{
	ShapeStore* p = rimvo_stores::ShapeByJong(*this, nJongBasePos);
	return p != nullptr && !p->empty();
}
