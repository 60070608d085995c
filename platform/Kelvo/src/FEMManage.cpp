/*
 * Holds a frame model in memory, fills it record by record, and saves or loads it through one
 * archive routine. Records sit in vectors of unique_ptr, so the raw pointers handed out stay valid
 * while a vector grows and die when the record is erased or the model cleared. Joints and elements
 * are reached by number and created on demand, while materials, sections, groups, combinations and
 * moving-load data are reached by name. The number of load records, m_nLoadForceSize, must agree
 * between the model, its joints and its elements. Results are stored inside joints and elements
 * that already exist.
 */
#include <Kelvo/FEMManage.h>

#include "ArchiveIo.h"

#include <algorithm>
#include <cfloat>

using namespace KelvoIo;

namespace {

// A linear search that returns the first record whose name compares equal, or nullptr. The vector
// keeps ownership, so callers must not delete the result.
template <class T>
T* FindByName(const std::vector<std::unique_ptr<T>>& v, const CString& szName)
{
	for (auto& p : v)
		if (p->m_szName == szName)
			return p.get();
	return nullptr;
}

// Returns the record already using this name, or appends a new one carrying it. An existing record
// comes back with its old contents, so a caller that adds the same name twice overwrites the
// fields it sets and leaves the others as they were.
template <class T>
T* AddNamed(std::vector<std::unique_ptr<T>>& v, const CString& szName)
{
	if (T* p = FindByName(v, szName))
		return p;
	v.push_back(std::make_unique<T>());
	v.back()->m_szName = szName;
	return v.back().get();
}

// A numbered list (joints, elements): a number past the end adds records up
// to it, each numbered and holding the model's count of load records.
template <class T>
T* GrowNumbered(std::vector<std::unique_ptr<T>>& v, unsigned short nIdx, int nLoadForceSize)
{
	// The index equals the position in the vector, and this loop keeps that true. Asking for 3 in
	// an empty list creates 0, 1, 2 and 3; asking for 1 afterwards adds nothing and returns the
	// existing record.
	while (v.size() <= nIdx)
	{
		v.push_back(std::make_unique<T>());
		v.back()->m_nIdx = (WORD)(v.size() - 1);
		v.back()->MakeLoadForce(nLoadForceSize);
	}
	return v[nIdx].get();
}

}  // namespace

CFEMManage::CFEMManage()
{
	// The reset also serves as the initialiser, so a new model and a cleared one start from the
	// same defaults.
	RemoveAllData();
}

CFEMManage::~CFEMManage() = default;

// Brings every list, header value and flag back to its starting state and frees the records.
// Loading calls it before reading and again on failure, so a new member of the model needs its
// reset here too.
void CFEMManage::RemoveAllData()
{
	m_szVersion = "";
	m_szUnit = "KN";
	m_nAnalysisType = 0;
	m_szTitle = "";
	std::fill(std::begin(m_nHeaderFlag), std::end(m_nHeaderFlag), (short)0);
	m_nHeaderValue = 0;
	m_szLCName.RemoveAll();
	m_szLCComment.RemoveAll();
	m_szLCNameDead.RemoveAll();
	m_szLCNameEtc.RemoveAll();
	m_szModeName.RemoveAll();
	m_nLoadCaseResult = 0;
	// The box starts inside out, with the minimum at the largest double and the maximum at the
	// lowest, so the first point replaces both. Starting from zero would pull the origin into the
	// extents of a model that lies far from it.
	m_vMin = CVector(DBL_MAX, DBL_MAX, DBL_MAX);
	m_vMax = CVector(-DBL_MAX, -DBL_MAX, -DBL_MAX);
	m_Joint.clear();
	m_Element.clear();
	m_Material.clear();
	m_Section.clear();
	m_Constraint.clear();
	m_Group.clear();
	m_BoundaryGroup.clear();
	m_LoadGroup.clear();
	m_TendonGroup.clear();
	m_TDMType.clear();
	m_TDMElast.clear();
	m_TDMLink.clear();
	m_TDNProperty.clear();
	m_TDNProfile.clear();
	m_TDNPrestress.clear();
	m_Stage.clear();
	m_Combo.clear();
	m_Lane.clear();
	m_Vehicle.clear();
	m_VehicleClass.clear();
	m_MovingLoad.clear();
	m_nLoadForceSize = 0;
	m_bOutputLoaded = FALSE;
	m_nMakeFrame = 0;
}

// Sets the coordinates of joint nIdx, creating it if necessary. Joints created only to fill a gap
// do not touch the extents, and moving an existing joint can widen the box but never shrink it.
CJoint* CFEMManage::AddJoint(unsigned short nIdx, double x, double y, double z)
{
	CJoint* pJ = GrowNumbered(m_Joint, nIdx, m_nLoadForceSize);
	pJ->m_vPoint = CVector(x, y, z);
	MaxMinChangeXYZ(x, y, z);
	return pJ;
}

// The end joints are stored as given, without checking that they exist, so elements may be added
// before their joints. The check against the joint list happens when an archive is loaded.
CElement* CFEMManage::AddElement(unsigned short nIdx, unsigned short nJStt, unsigned short nJEnd, long nType)
{
	CElement* pE = GrowNumbered(m_Element, nIdx, m_nLoadForceSize);
	pE->m_nJStt = nJStt;
	pE->m_nJEnd = nJEnd;
	pE->m_nType = nType;
	return pE;
}

// Returns 1 if the point pushed out any side of the box, otherwise 0.
int CFEMManage::MaxMinChangeXYZ(double x, double y, double z)
{
	int changed = 0;
	// The two tests are independent because the first point has to set both bounds: with x = 5 in
	// an empty model, lo and hi both become 5. An else here would leave hi at its starting value.
	auto widen = [&changed](double v, double& lo, double& hi) {
		if (v < lo)
		{
			lo = v;
			changed = 1;
		}
		if (v > hi)
		{
			hi = v;
			changed = 1;
		}
	};
	widen(x, m_vMin.x, m_vMax.x);
	widen(y, m_vMin.y, m_vMax.y);
	widen(z, m_vMin.z, m_vMax.z);
	return changed;
}

CMaterial* CFEMManage::AddMaterial(CString szName, double dE, double dUnitWeight, char cType, double dReserved1,
                                   double dReserved2, double dPoisson, double dThermal, CString szType)
{
	CMaterial* p = AddNamed(m_Material, szName);
	p->m_szType = szType;
	p->m_dE = dE;
	p->m_dUnitWeight = dUnitWeight;
	p->m_cType = cType;
	p->m_dReserved1 = dReserved1;
	p->m_dReserved2 = dReserved2;
	p->m_dPoisson = dPoisson;
	p->m_dThermal = dThermal;
	return p;
}

CMaterial* CFEMManage::GetMaterial(const CString& szName) const { return FindByName(m_Material, szName); }

CFrameSection* CFEMManage::AddFrameSection(CString szName, CString szMaterial, double dA, double dI33, double dI22,
                                           double dK, double dValue, CString szDescription, long nKind)
{
	// The properties are taken as given and marked SECTION_GENERAL; nothing is computed from
	// dimensions, unlike in the rectangle and H variants.
	CFrameSection* p = AddNamed(m_Section, szName);
	p->m_szMaterial = szMaterial;
	p->m_nShape = SECTION_GENERAL;
	p->m_dA = dA;
	p->m_dI33 = dI33;
	p->m_dI22 = dI22;
	p->m_dK = dK;
	p->m_dValue = dValue;
	p->m_szDescription = szDescription;
	p->m_nKind = nKind;
	return p;
}

// Describes a member whose section varies from szI to szJ, both referred to by name. The J section
// need not exist yet.
CFrameSection* CFEMManage::AddFrameSectionOfTaper(CString szName, CString szI, CString szJ, long nVar33, long nVar22,
                                                  CString szDescription, long nKind)
{
	CFrameSection* p = AddNamed(m_Section, szName);
	p->m_nShape = SECTION_TAPER;
	p->m_szSectionI = szI;
	p->m_szSectionJ = szJ;
	p->m_nEIVar33 = nVar33;
	p->m_nEIVar22 = nVar22;
	p->m_szDescription = szDescription;
	p->m_nKind = nKind;
	if (const CFrameSection* pI = GetFrameSection(szI))
	{
		p->m_szMaterial = pI->m_szMaterial;
		p->m_dA = pI->m_dA;
		p->m_dI33 = pI->m_dI33;
		p->m_dI22 = pI->m_dI22;
		p->m_dK = pI->m_dK;
	}
	return p;
}

CFrameSection* CFEMManage::AddFrameSectionOfRectangle(CString szName, CString szMaterial, double dDepth, double dWidth)
{
	CFrameSection* p = AddNamed(m_Section, szName);
	p->m_szMaterial = szMaterial;
	p->m_nShape = SECTION_RECTANGLE;
	p->m_dDepth = dDepth;
	p->m_dWidth = dWidth;
	// Area, the two inertias and the torsion constant are output arguments, filled from the depth
	// and width so that they match the stored dimensions.
	CFrameSection::Rectangle(dDepth, dWidth, p->m_dA, p->m_dI33, p->m_dI22, p->m_dK);
	return p;
}

CFrameSection* CFEMManage::AddFrameSectionOfTaperRectangle(CString szName, CString szMaterial, double dDepthI,
                                                           double dWidthI, double dDepthJ, double dWidthJ)
{
	// A and K of the I end, as a rectangle of that end.
	CFrameSection* p = AddFrameSectionOfRectangle(szName, szMaterial, dDepthI, dWidthI);
	// The rectangle call above has just set SECTION_RECTANGLE, so the shape must be changed after
	// it, not before.
	p->m_nShape = SECTION_TAPER_RECTANGLE;
	p->m_dDepthJ = dDepthJ;
	p->m_dWidthJ = dWidthJ;
	// I33 of a rectangle of linear depth: (I33)^(1/3) linear when the width
	// is constant; I22 linear.
	p->m_nEIVar33 = 3;
	p->m_nEIVar22 = 1;
	p->m_nKind = 5;
	return p;
}

CFrameSection* CFEMManage::AddFrameSectionOfH(CString szName, CString szMaterial, double dH, double dBu, double dTw,
                                              double dTu, double dBl, double dTl, double dR1, double dR2)
{
	CFrameSection* p = AddNamed(m_Section, szName);
	p->m_szMaterial = szMaterial;
	p->m_nShape = SECTION_H;
	p->m_dDepth = dH;
	p->m_dUFlangeW = dBu;
	p->m_dWebT = dTw;
	p->m_dUFlangeT = dTu;
	p->m_dLFlangeW = dBl;
	p->m_dLFlangeT = dTl;
	// Clear web height between the flanges: a depth of 0.90 with flanges of 0.02 and 0.03 gives
	// 0.85. Flanges thicker than the whole depth give 0 instead of a negative height.
	p->m_dWebH = std::max(dH - dTu - dTl, 0.0);
	p->m_dRadius1 = dR1;
	p->m_dRadius2 = dR2;
	// The two radii are only stored; the properties are computed from the plates alone.
	CFrameSection::HShape(dH, dBu, dTw, dTu, dBl, dTl, p->m_dA, p->m_dI33, p->m_dI22, p->m_dK);
	return p;
}

CFrameSection* CFEMManage::GetFrameSection(const CString& szName) const { return FindByName(m_Section, szName); }

// Always appends, so several constraints may share a name. A null pDof ties all six degrees of
// freedom, otherwise it must point to six values. Joint numbers are stored as passed.
CConstraint* CFEMManage::AddConstraints(CString szName, CString szType, const int* pDof, long nJoint1, long nJoint2)
{
	m_Constraint.push_back(std::make_unique<CConstraint>());
	CConstraint* p = m_Constraint.back().get();
	p->m_szName = szName;
	p->m_szType = szType;
	for (int k = 0; k < 6; ++k)
		p->m_nDof[k] = pDof ? pDof[k] : 1;
	p->m_nJoint = {nJoint1, nJoint2};
	return p;
}

CFEMGroup* CFEMManage::AddGroup(CString szName) { return AddNamed(m_Group, szName); }
CFEMGroup* CFEMManage::AddBoundaryGroup(CString szName) { return AddNamed(m_BoundaryGroup, szName); }
CFEMGroup* CFEMManage::AddLoadGroup(CString szName) { return AddNamed(m_LoadGroup, szName); }
CFEMGroup* CFEMManage::AddTendonGroup(CString szName) { return AddNamed(m_TendonGroup, szName); }
CFEMGroup* CFEMManage::GetGroup(const CString& szName) const { return FindByName(m_Group, szName); }
CFEMGroup* CFEMManage::GetBoundaryGroup(const CString& szName) const { return FindByName(m_BoundaryGroup, szName); }

namespace {

// Appends a copy without looking at names, so duplicates are kept in the order they were added.
template <class T>
T* AddCopy(std::vector<std::unique_ptr<T>>& v, const T& r)
{
	v.push_back(std::make_unique<T>(r));
	return v.back().get();
}

}  // namespace

CFEMDataRecord* CFEMManage::AddTDMType(const CFEMDataRecord& r) { return AddCopy(m_TDMType, r); }
CFEMDataRecord* CFEMManage::AddTDMElast(const CFEMDataRecord& r) { return AddCopy(m_TDMElast, r); }
CFEMDataRecord* CFEMManage::AddTDMLink(const CFEMDataRecord& r) { return AddCopy(m_TDMLink, r); }
CFEMDataRecord* CFEMManage::AddTDNProperty(const CFEMDataRecord& r) { return AddCopy(m_TDNProperty, r); }
CTDNProfile* CFEMManage::AddTDNProfile(const CTDNProfile& r) { return AddCopy(m_TDNProfile, r); }
CFEMDataRecord* CFEMManage::AddTDNPrestress(const CFEMDataRecord& r) { return AddCopy(m_TDNPrestress, r); }
CFEMDataRecord* CFEMManage::AddStage(const CFEMDataRecord& r) { return AddCopy(m_Stage, r); }

// Sets how many load records each joint and element holds. The count is remembered so that records
// created later by AddJoint and AddElement get the same number; a negative n counts as 0.
void CFEMManage::MakeElementLoadForce(int n)
{
	m_nLoadForceSize = std::max(n, 0);
	for (auto& p : m_Element)
		p->MakeLoadForce(m_nLoadForceSize);
	for (auto& p : m_Joint)
		p->MakeLoadForce(m_nLoadForceSize);
}

// Gives the position of the first case with this name, or -1 if the name is null or unknown.
long CFEMManage::GetLoadCaseIndex(const char* szName) const
{
	if (!szName)
		return -1;
	for (long i = 0; i < GetLoadCaseSize(); ++i)
		if (m_szLCName[i] == szName)
			return i;
	return -1;
}

// Adds one member to a combination, creating the combination on first use. The type counts only on
// that first call; later calls with the same name append a member and ignore nType.
CCombo* CFEMManage::AddCombo(CString szName, CString szMember, long nType, long nKind, double dFactor, int nFlag)
{
	CCombo* p = GetCombo(szName);
	if (!p)
	{
		p = AddNamed(m_Combo, szName);
		p->m_nType = nType;
	}
	CCombo::Member m;
	m.m_szName = szMember;
	m.m_nKind = nKind;
	m.m_dFactor = dFactor;
	m.m_nFlag = nFlag;
	p->m_Member.push_back(m);
	return p;
}

CCombo* CFEMManage::GetCombo(const CString& szName) const { return FindByName(m_Combo, szName); }

// Copies the combination to the end even if its name is taken, in which case GetCombo still finds
// the earlier one.
CCombo* CFEMManage::AppendCombo(const CCombo& combo)
{
	m_Combo.push_back(std::make_unique<CCombo>(combo));
	return m_Combo.back().get();
}

// An index out of range is ignored. The combinations behind the removed one move down by one
// place.
void CFEMManage::RemoveCombo(long i)
{
	if (i >= 0 && i < GetComboSize())
		m_Combo.erase(m_Combo.begin() + i);
}

// Moves a combination so that it ends at index j, counted in the finished list. With A, B, C, D,
// moving 0 to 2 leaves B, C, D after the erase and B, C, A, D after the insert.
void CFEMManage::MoveCombo(long i, long j)
{
	if (i < 0 || j < 0 || i >= GetComboSize() || j >= GetComboSize() || i == j)
		return;
	// The pointer is taken out before the erase, which would otherwise destroy the combination.
	std::unique_ptr<CCombo> p = std::move(m_Combo[i]);
	m_Combo.erase(m_Combo.begin() + i);
	m_Combo.insert(m_Combo.begin() + j, std::move(p));
}

CLane* CFEMManage::AddLane(CString szName, long nElement1, double dOffset)
{
	CLane* p = AddNamed(m_Lane, szName);
	// The caller counts elements from 1 and the lane stores them from 0. Element and offset are
	// pushed together, so the two lists stay parallel.
	p->m_nElement.push_back(nElement1 - 1);
	p->m_dOffset.push_back(dOffset);
	return p;
}

// Each call adds one axle to the named vehicle, so axles must be added in their order along it.
CVehicle* CFEMManage::AddVehicleDB(CString szName, long nType, double dLoad, double dSpace, double dSpace2)
{
	CVehicle* p = AddNamed(m_Vehicle, szName);
	p->m_nType = nType;
	CVehicle::Axle a;
	a.m_nType = nType;
	a.m_dLoad = dLoad;
	// Spacing is measured from the axle before, so the first axle has none. Three calls with a
	// spacing of 4.2 store 0, 4.2 and 4.2.
	a.m_dSpace = p->m_Axle.empty() ? 0.0 : dSpace;
	a.m_dSpace2 = p->m_Axle.empty() ? 0.0 : dSpace2;
	p->m_Axle.push_back(a);
	return p;
}

CVehicle* CFEMManage::AddVehicleDL(CString szName, long nType, double dUniform, double dPm, double dPs, double dValue4)
{
	CVehicle* p = AddNamed(m_Vehicle, szName);
	p->m_bLaneLoad = TRUE;
	p->m_nType = nType;
	p->m_dUniform = dUniform;
	p->m_dPm = dPm;
	p->m_dPs = dPs;
	p->m_dValue4 = dValue4;
	return p;
}

CVehicleClass* CFEMManage::AddVehicleClass(CString szClass, CString szVehicle)
{
	CVehicleClass* p = AddNamed(m_VehicleClass, szClass);
	// Adding a vehicle to a class twice has no further effect.
	if (std::find(p->m_szVehicle.begin(), p->m_szVehicle.end(), szVehicle) == p->m_szVehicle.end())
		p->m_szVehicle.push_back(szVehicle);
	return p;
}

// Each call appends one assignment of a vehicle class to a lane, so a moving load used on several
// lanes is built by repeated calls with one name.
CMovingLoad* CFEMManage::AddMovingLoad(CString szName, long nType, const double* pFactor, CString szClass,
                                       CString szLane, double dScale, long nLaneMin, long nLaneMax)
{
	CMovingLoad* p = AddNamed(m_MovingLoad, szName);
	CMovingLoad::Assign a;
	a.m_nType = nType;
	for (int k = 0; k < 6; ++k)
		a.m_dFactor[k] = pFactor ? pFactor[k] : (k == 0 ? 1.0 : 0.0);
	a.m_szClass = szClass;
	a.m_szLane = szLane;
	a.m_dScale = dScale;
	a.m_nLaneMin = nLaneMin;
	a.m_nLaneMax = nLaneMax;
	p->m_Assign.push_back(a);
	return p;
}

CLane* CFEMManage::GetLane(const CString& szName) const { return FindByName(m_Lane, szName); }
CVehicle* CFEMManage::GetVehicle(const CString& szName) const { return FindByName(m_Vehicle, szName); }
CVehicleClass* CFEMManage::GetVehicleClass(const CString& szName) const { return FindByName(m_VehicleClass, szName); }
CMovingLoad* CFEMManage::GetMovingLoad(const CString& szName) const { return FindByName(m_MovingLoad, szName); }

// Lifts a minimum of 0 or less to 1 and leaves higher ones alone. The maximum is not adjusted.
void CFEMManage::RaiseMovingLoadLaneMin()
{
	for (auto& p : m_MovingLoad)
		for (CMovingLoad::Assign& a : p->m_Assign)
			a.m_nLaneMin = std::max(a.m_nLaneMin, 1L);
}

// Takes the largest result count found, not a sum: joints for kind 0, elements for kind 1, the
// larger of the two for any other kind. A model without records gives 0.
long CFEMManage::GetTotalResultSize(int nKind) const
{
	long nJoint = 0, nElem = 0;
	for (auto& p : m_Joint)
		nJoint = std::max(nJoint, (long)p->GetResultSize());
	for (auto& p : m_Element)
		nElem = std::max(nElem, (long)p->GetResultSize());
	if (nKind == 0)
		return nJoint;
	if (nKind == 1)
		return nElem;
	return std::max(nJoint, nElem);
}

void CFEMManage::RemoveResultData()
{
	for (auto& p : m_Joint)
		p->RemoveResult();
	for (auto& p : m_Element)
		p->RemoveResult();
	m_bOutputLoaded = FALSE;
}

// Prepares a result record without marking the output as loaded; an unknown element is ignored.
void CFEMManage::MakeElementResult(int nCase, WORD nElement)
{
	if (CElement* pE = GetElement(nElement))
		pE->MakeResultForce(nCase);
}

// Stores the forces of one element for one result case. Each row of dTable is a station: the
// position ratio first, then the force components. The table must have as many rows as the clamped
// station count.
void CFEMManage::SetElementData(long nCase, WORD nElement, int nStation, double dTable[][7])
{
	CElement* pE = GetElement(nElement);
	if (!pE || nCase < 0 || !dTable)
		return;
	CResultForce* r = pE->MakeResultForce(nCase);
	// The station arrays hold kMaxPoint entries, so extra stations are dropped and a negative
	// count becomes 0.
	r->m_nPoint = std::clamp(nStation, 0, (int)CResultForce::kMaxPoint);
	for (int p = 0; p < r->m_nPoint; ++p)
	{
		r->m_dRatio[p] = dTable[p][0];
		for (int k = 0; k < CResultForce::kForce; ++k)
			r->m_dForce[p][k] = dTable[p][k + 1];
	}
	m_bOutputLoaded = TRUE;
}

// Takes six values, three displacements followed by three rotations. An unknown joint, negative
// set or null pointer leaves the model and its loaded flag unchanged.
void CFEMManage::SetDisplaceData(long nSet, WORD nJoint, const double* pValue)
{
	CJoint* pJ = GetJoint(nJoint);
	if (!pJ || nSet < 0 || !pValue)
		return;
	CResultForce* r = pJ->MakeResultForce(nSet);
	r->m_vDisp = CVector(pValue[0], pValue[1], pValue[2]);
	r->m_vRot = CVector(pValue[3], pValue[4], pValue[5]);
	m_bOutputLoaded = TRUE;
}

namespace {

void IoStrings(CArchive& ar, CStringArray& a)
{
	if (ar.IsStoring())
	{
		WriteCount(ar, a.GetSize());
		for (INT_PTR i = 0; i < a.GetSize(); ++i)
			ar << a[i];
	}
	else
	{
		// The count is read and checked before the loop, so a damaged archive cannot ask for an
		// unlimited number of strings.
		const int n = ReadCount(ar, kMaxList, 1);
		a.RemoveAll();
		for (int i = 0; i < n; ++i)
		{
			CString s;
			ar >> s;
			a.Add(s);
		}
	}
}

}  // namespace

// Archive layout (all little-endian): int32 version (kArchiveVersion); header texts and
// numbers; the case-name lists; then each record list as an int32 count and
// its records; results live inside the joint and element records.  Every
// count is checked on load, joint and element references too.
void CFEMManage::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		SerializeBody(ar);
		return;
	}
	// A damaged archive leaves an empty model, not half of one.
	try
	{
		SerializeBody(ar);
	}
	catch (CException*)
	{
		RemoveAllData();
		// Rethrows the same exception object, so the caller still learns the cause and remains
		// responsible for deleting it.
		throw;
	}
}

// One sequence of calls serves both directions, which keeps writing and reading in step. Changing
// the order or adding a field alters the format, so it needs a new version number and a version
// test for older archives.
void CFEMManage::SerializeBody(CArchive& ar)
{
	int nVersion = kArchiveVersion;
	if (ar.IsStoring())
		ar << (int)kArchiveVersion;
	else
	{
		nVersion = 0;
		ar >> nVersion;
		// Tested before anything else is read, because the rest can only be interpreted with a
		// known version.
		if (nVersion < 1 || nVersion > kArchiveVersion)
			AfxThrowArchiveException(CArchiveException::badSchema, NULL, "frame model version");
		RemoveAllData();
	}
	Io(ar, m_szVersion);
	Io(ar, m_szUnit);
	IoLong(ar, m_nAnalysisType);
	Io(ar, m_szTitle);
	for (short& f : m_nHeaderFlag)
		Io(ar, f);
	IoLong(ar, m_nHeaderValue);
	IoStrings(ar, m_szLCName);
	IoStrings(ar, m_szLCComment);
	IoStrings(ar, m_szLCNameDead);
	IoStrings(ar, m_szLCNameEtc);
	IoStrings(ar, m_szModeName);
	IoLong(ar, m_nLoadCaseResult);
	Io(ar, m_nLoadForceSize);
	Io(ar, m_bOutputLoaded);
	Io(ar, m_nMakeFrame);
	Io(ar, m_vMin);
	Io(ar, m_vMax);
	// Joints, elements and combinations receive the version because their records are read
	// according to it; the other lists do not take it.
	IoOwned(ar, m_Joint, kMaxNumbered, nVersion);
	IoOwned(ar, m_Element, kMaxNumbered, nVersion);
	IoOwned(ar, m_Material, kMaxList);
	IoOwned(ar, m_Section, kMaxList);
	IoOwned(ar, m_Constraint, kMaxList);
	IoOwned(ar, m_Group, kMaxList);
	IoOwned(ar, m_BoundaryGroup, kMaxList);
	IoOwned(ar, m_LoadGroup, kMaxList);
	IoOwned(ar, m_TendonGroup, kMaxList);
	IoOwned(ar, m_TDMType, kMaxList);
	IoOwned(ar, m_TDMElast, kMaxList);
	IoOwned(ar, m_TDMLink, kMaxList);
	IoOwned(ar, m_TDNProperty, kMaxList);
	IoOwned(ar, m_TDNProfile, kMaxList);
	IoOwned(ar, m_TDNPrestress, kMaxList);
	IoOwned(ar, m_Stage, kMaxList);
	IoOwned(ar, m_Combo, kMaxList, nVersion);
	IoOwned(ar, m_Lane, kMaxList);
	IoOwned(ar, m_Vehicle, kMaxList);
	IoOwned(ar, m_VehicleClass, kMaxList);
	IoOwned(ar, m_MovingLoad, kMaxList);
	if (ar.IsLoading())
	{
		auto fail = [this](const char* what) {
			RemoveAllData();
			AfxThrowArchiveException(CArchiveException::badData, NULL, what);
		};
		// The number of cases with results cannot exceed the number of case names; equal is
		// allowed.
		if (m_nLoadCaseResult < 0 || m_nLoadCaseResult > GetLoadCaseSize() || m_nLoadForceSize < 0)
			fail("frame model case counts");
		// Restores the rule that GrowNumbered relies on: record i carries number i. Load record
		// counts must match too, since later code uses one count for the whole model.
		for (size_t i = 0; i < m_Joint.size(); ++i)
			if (m_Joint[i]->m_nIdx != i || m_Joint[i]->GetLoadForceSize() != m_nLoadForceSize)
				fail("frame joint numbering");
		for (size_t i = 0; i < m_Element.size(); ++i)
		{
			const CElement& e = *m_Element[i];
			// Joint references count from 0, so with 10 joints the highest valid one is 9. An
			// element in a model without joints is always rejected.
			if (e.m_nIdx != i || e.m_nJStt >= m_Joint.size() || e.m_nJEnd >= m_Joint.size() ||
			    e.GetLoadForceSize() != m_nLoadForceSize)
				fail("frame element numbering or joints");
		}
	}
}
