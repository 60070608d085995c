// Load, result, joint, element, section and moving-load records, with their
// archive forms.
#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/FrameSection.h>
#include <Kelvo/Joint.h>
#include <Kelvo/ModelRecords.h>
#include <Kelvo/MovingLoad.h>

#include "ArchiveIo.h"

#include <algorithm>
#include <cmath>

using namespace KelvoIo;

// The Serialize methods move each record through a CArchive field by field, with the same calls
// for storing and loading, so the order of the calls is the file format. Overloads without a
// version pass CFEMManage::kArchiveVersion on, and an owner hands its version down to the loads it
// holds. Joints and elements end with their lists of loads and results, which the CFrameItem
// template creates, grows and archives. CLoadForce owns its loads and can hand them over to
// another owner. The section code also computes area, inertia and torsion constants from plate
// dimensions.
void CLoadForceTrap::Serialize(CArchive& ar)
{
	Serialize(ar, CFEMManage::kArchiveVersion);
}

// From version 3 the apply switch follows the record's own fields; an older
// record reads as switched on.
void CLoadForceTrap::Serialize(CArchive& ar, int nVersion)
{
	Io(ar, m_dDistStt);
	Io(ar, m_dDistEnd);
	Io(ar, m_vForceStt);
	Io(ar, m_vForceEnd);
	Io(ar, m_vMomentStt);
	Io(ar, m_vMomentEnd);
	Io(ar, m_szName);
	Io(ar, m_szGroup);
	Io(ar, m_nRelative);
	Io(ar, m_nGlobal);
	Io(ar, m_nProjected);
	Io(ar, m_nAdd);
	IoApply(ar, m_bApply, nVersion);
}

void CLoadForcePoint::Serialize(CArchive& ar)
{
	Serialize(ar, CFEMManage::kArchiveVersion);
}

void CLoadForcePoint::Serialize(CArchive& ar, int nVersion)
{
	Io(ar, m_dDist);
	Io(ar, m_vForce);
	Io(ar, m_vMoment);
	Io(ar, m_vOffset);
	Io(ar, m_szName);
	Io(ar, m_szGroup);
	// Global comes before relative here, the reverse of CLoadForceTrap. Bringing the two into line
	// would misread existing archives.
	Io(ar, m_nGlobal);
	Io(ar, m_nRelative);
	IoApply(ar, m_bApply, nVersion);
}

void CLoadForcePress::Serialize(CArchive& ar)
{
	Io(ar, m_nType);
	Io(ar, m_vDir);
	// No count is written, so storing and loading must agree on the number of values.
	for (double& d : m_dValue)
		Io(ar, d);
	Io(ar, m_dFactor);
	Io(ar, m_szName);
	Io(ar, m_szGroup);
}

// Appends a load despite its name, so repeated calls accumulate. The unnamed vector is ignored,
// and a fixed 1 is passed between nRelative and nProjected.
void CLoadForce::SetLoadForce(double dStt, double dEnd, CVector vForceStt, CVector vForceEnd, CVector vMomentStt,
                              CVector vMomentEnd, CString szName, CVector, int nRelative, int nProjected,
                              CString szGroup, int nAdd)
{
	m_Trap.push_back(std::make_unique<CLoadForceTrap>(dStt, dEnd, vForceStt, vForceEnd, vMomentStt, vMomentEnd,
	                                                  szName, nRelative, 1, nProjected, szGroup, nAdd));
}

void CLoadForce::SetDistForce(double dDist, CVector vForce, CString szName, int nRelative, CString szGroup)
{
	m_Point.push_back(std::make_unique<CLoadForcePoint>(dDist, vForce, CVector(), CVector(), szName, nRelative, szGroup));
}

void CLoadForce::SetDistMoment(double dDist, CVector vMoment, CString szName, int nRelative, CString szGroup)
{
	m_Point.push_back(std::make_unique<CLoadForcePoint>(dDist, CVector(), vMoment, CVector(), szName, nRelative, szGroup));
}

// The displacement travels in the constructor slot that SetDistForce uses for the force. Only its
// place in m_Disp marks it as a displacement. The relative switch is fixed at 1.
void CLoadForce::SetDiplacementForce(double dDist, CVector vDisp, CString szName, CString szGroup)
{
	m_Disp.push_back(std::make_unique<CLoadForcePoint>(dDist, vDisp, CVector(), CVector(), szName, 1, szGroup));
}

void CLoadForce::RemoveAll()
{
	m_Trap.clear();
	m_Point.clear();
	m_Disp.clear();
}

// An index out of range is ignored. Later loads move down by one, so a loop that removes several
// should run from the back.
void CLoadForce::RemoveTrapForce(int i)
{
	if (i >= 0 && i < GetTrapForceSize())
		m_Trap.erase(m_Trap.begin() + i);
}

void CLoadForce::RemovePointForce(int i)
{
	if (i >= 0 && i < GetPointForceSize())
		m_Point.erase(m_Point.begin() + i);
}

std::unique_ptr<CLoadForceTrap> CLoadForce::UnlinkTrapForce(int i)
{
	if (i < 0 || i >= GetTrapForceSize())
		return nullptr;
	// Ownership has to leave the slot before the erase, which would otherwise destroy the load.
	// The caller then holds it alone.
	std::unique_ptr<CLoadForceTrap> p = std::move(m_Trap[i]);
	m_Trap.erase(m_Trap.begin() + i);
	return p;
}

std::unique_ptr<CLoadForcePoint> CLoadForce::UnlinkPointForce(int i)
{
	if (i < 0 || i >= GetPointForceSize())
		return nullptr;
	std::unique_ptr<CLoadForcePoint> p = std::move(m_Point[i]);
	m_Point.erase(m_Point.begin() + i);
	return p;
}

// Takes ownership and returns a plain pointer to the load. The pointer survives growth of the
// list, but not removal of the load. A null argument leaves the list unchanged.
CLoadForceTrap* CLoadForce::LinkTrapForce(std::unique_ptr<CLoadForceTrap> p)
{
	if (!p)
		return nullptr;
	m_Trap.push_back(std::move(p));
	return m_Trap.back().get();
}

CLoadForcePoint* CLoadForce::LinkPointForce(std::unique_ptr<CLoadForcePoint> p)
{
	if (!p)
		return nullptr;
	m_Point.push_back(std::move(p));
	return m_Point.back().get();
}

void CLoadForce::Serialize(CArchive& ar)
{
	Serialize(ar, CFEMManage::kArchiveVersion);
}

void CLoadForce::Serialize(CArchive& ar, int nVersion)
{
	IoLong(ar, m_nFlag);
	// The version goes down with each list because the loads need it to decide whether an apply
	// switch is present.
	IoOwned(ar, m_Trap, kMaxList, nVersion);
	IoOwned(ar, m_Point, kMaxList, nVersion);
	IoOwned(ar, m_Disp, kMaxList, nVersion);
}

// Forces, moments and displacements add up over calls, while name and group are replaced. Forces
// of -10 and then -5 leave -15 under the second call's name.
void CLoadForceJoint::SetLoadForce(CString szName, CVector vForce, CVector vMoment, CVector vDisp, CString szGroup)
{
	m_szName = szName;
	m_vForce += vForce;
	m_vMoment += vMoment;
	m_vDisp += vDisp;
	m_szGroup = szGroup;
}

void CLoadForceJoint::Serialize(CArchive& ar)
{
	Serialize(ar, CFEMManage::kArchiveVersion);
}

void CLoadForceJoint::Serialize(CArchive& ar, int nVersion)
{
	IoLong(ar, m_nFlag);
	Io(ar, m_szName);
	Io(ar, m_vForce);
	Io(ar, m_vMoment);
	Io(ar, m_vDisp);
	Io(ar, m_szGroup);
	IoApply(ar, m_bApply, nVersion);
}

// The result file's J line follows this order: t = 2 supplies its values 7 to 9. Any index other
// than 0 to 2 yields the moment, since a reference must refer to something.
CVector& CResultForce::GetVector(int t)
{
	switch (t)
	{
	case 0: return m_vDisp;
	case 1: return m_vRot;
	case 2: return m_vForce;
	default: return m_vMoment;
	}
}

// Counts components, not vectors as GetVector does: 4 is the moment about y. Displacements and
// rotations cannot be reached here.
double CResultForce::GetValue(int i) const
{
	switch (i)
	{
	case 0: return m_vForce.x;
	case 1: return m_vForce.y;
	case 2: return m_vForce.z;
	case 3: return m_vMoment.x;
	case 4: return m_vMoment.y;
	case 5: return m_vMoment.z;
	default: return 0.0;
	}
}

void CResultForce::Serialize(CArchive& ar)
{
	Io(ar, m_vDisp);
	Io(ar, m_vRot);
	Io(ar, m_vForce);
	Io(ar, m_vMoment);
	// The count is read against kMaxPoint because it indexes the record's point arrays below.
	if (ar.IsStoring())
		ar << m_nPoint;
	else
		m_nPoint = ReadCount(ar, kMaxPoint, 56);
	// Only points in use are archived. Loading leaves the slots beyond m_nPoint as they were.
	for (int p = 0; p < m_nPoint; ++p)
	{
		Io(ar, m_dRatio[p]);
		for (double& f : m_dForce[p])
			Io(ar, f);
	}
}

template <class TLoad>
void CFrameItem<TLoad>::MakeLoadForce(int n)
{
	n = std::max(n, 0);
	// New records must be made before the resize, which alone would fill the list with null
	// pointers. From 2 loads, n = 5 adds three here; from 5 loads, n = 2 skips the loop and the
	// resize drops the last three.
	while ((int)m_LoadForce.size() < n)
		m_LoadForce.push_back(std::make_unique<TLoad>());
	m_LoadForce.resize(n);
}

// Also creates every missing record before i, so the list has no gaps: i = 3 on an empty list
// makes records 0 to 3. The item keeps ownership of the record returned.
template <class TLoad>
CResultForce* CFrameItem<TLoad>::MakeResultForce(long i)
{
	if (i < 0)
		return nullptr;
	while ((long)m_Result.size() <= i)
		m_Result.push_back(std::make_unique<CResultForce>());
	return m_Result[i].get();
}

template <class TLoad>
void CFrameItem<TLoad>::SerializeLoadsAndResults(CArchive& ar, int nVersion)
{
	IoOwned(ar, m_LoadForce, kMaxList, nVersion);
	IoOwned(ar, m_Result, kMaxList);
}

// The template bodies live in this source file, so a further load type needs its own instantiation
// here to link.
template class CFrameItem<CLoadForce>;
template class CFrameItem<CLoadForceJoint>;

void CJoint::SetRestraint(int ux, int uy, int uz, int rx, int ry, int rz)
{
	// The argument order fixes the index: uz lands in m_nRestraint[2] and rx in m_nRestraint[3].
	// The archive keeps the same order.
	const int r[6] = {ux, uy, uz, rx, ry, rz};
	for (int k = 0; k < 6; ++k)
		m_nRestraint[k] = (unsigned short)r[k];
}

void CJoint::Serialize(CArchive& ar)
{
	Serialize(ar, CFEMManage::kArchiveVersion);
}

void CJoint::Serialize(CArchive& ar, int nVersion)
{
	Io(ar, m_nIdx);
	Io(ar, m_vPoint);
	Io(ar, m_vPointReal);
	for (unsigned short& r : m_nRestraint)
		Io(ar, r);
	IoLong(ar, m_nKind);
	IoLong(ar, m_nGirder);
	Io(ar, m_dAngle);
	Io(ar, m_dSlabThick);
	SerializeLoadsAndResults(ar, nVersion);
}

void CElement::Serialize(CArchive& ar)
{
	Serialize(ar, CFEMManage::kArchiveVersion);
}

void CElement::Serialize(CArchive& ar, int nVersion)
{
	Io(ar, m_nIdx);
	Io(ar, m_nJStt);
	Io(ar, m_nJEnd);
	IoLong(ar, m_nType);
	IoLong(ar, m_nFlag);
	IoLong(ar, m_nPositive);
	IoLong(ar, m_nKind);
	Io(ar, m_szFrameSectionName);
	SerializeLoadsAndResults(ar, nVersion);
}

void CMaterial::Serialize(CArchive& ar)
{
	Io(ar, m_szName);
	Io(ar, m_szType);
	Io(ar, m_dE);
	Io(ar, m_dUnitWeight);
	Io(ar, m_cType);
	// The reserved values hold their place in the archive; dropping them would shift the two
	// fields that follow.
	Io(ar, m_dReserved1);
	Io(ar, m_dReserved2);
	Io(ar, m_dPoisson);
	Io(ar, m_dThermal);
}

void CFrameSection::Serialize(CArchive& ar)
{
	Io(ar, m_szName);
	Io(ar, m_szMaterial);
	IoLong(ar, m_nShape);
	Io(ar, m_dA);
	Io(ar, m_dI33);
	Io(ar, m_dI22);
	Io(ar, m_dK);
	Io(ar, m_dValue);
	Io(ar, m_szDescription);
	IoLong(ar, m_nKind);
	Io(ar, m_dUFlangeW);
	Io(ar, m_dUFlangeT);
	Io(ar, m_dLFlangeW);
	Io(ar, m_dLFlangeT);
	Io(ar, m_dWebH);
	Io(ar, m_dWebT);
	Io(ar, m_szMatUFlange);
	Io(ar, m_szMatLFlange);
	Io(ar, m_szMatWeb);
	Io(ar, m_dDepth);
	Io(ar, m_dWidth);
	Io(ar, m_dDepthJ);
	Io(ar, m_dWidthJ);
	Io(ar, m_dRadius1);
	Io(ar, m_dRadius2);
	Io(ar, m_szSectionI);
	Io(ar, m_szSectionJ);
	IoLong(ar, m_nEIVar33);
	IoLong(ar, m_nEIVar22);
	// Checked once all fields are read, so the section is already overwritten when this throws. A
	// shape added outside this range must widen it, or its archives will not load.
	if (ar.IsLoading() && (m_nShape < SECTION_GENERAL || m_nShape > SECTION_TAPER_RECTANGLE))
		AfxThrowArchiveException(CArchiveException::badData, NULL, "frame section shape");
}

// The depth d is cubed in I33 and the width b in I22. With d = 0.6 and b = 0.3, A = 0.18, I33 =
// 0.0054 and I22 = 0.00135.
void CFrameSection::Rectangle(double d, double b, double& A, double& I33, double& I22, double& K)
{
	A = b * d;
	I33 = b * d * d * d / 12.0;
	I22 = d * b * b * b / 12.0;
	// Saint-Venant torsion of a rectangle, long side a, short side c.
	const double a = std::max(b, d), c = std::min(b, d);
	// The test avoids 0/0 when both sides are zero. A square has c/a = 1, which gives K of about
	// 0.1408 a^4.
	K = a > 0.0 ? a * c * c * c * (1.0 / 3.0 - 0.21 * (c / a) * (1.0 - std::pow(c / a, 4) / 12.0)) : 0.0;
}

void CFrameSection::HShape(double h, double bu, double tw, double tu, double bl, double tl, double& A, double& I33,
                           double& I22, double& K)
{
	// The web fills what the flanges leave of the depth. If they take it all, the height is zero
	// and the web terms vanish.
	const double hw = std::max(h - tu - tl, 0.0);
	const double au = bu * tu, al = bl * tl, aw = hw * tw;
	A = au + al + aw;
	// Centroid from the bottom face.
	const double yu = h - tu / 2.0, yl = tl / 2.0, yw = tl + hw / 2.0;
	// For h = 1, upper flange 0.2 x 0.02, lower flange 0.4 x 0.02 and web thickness 0.01, A =
	// 0.0216 and yc is about 0.409, pulled towards the larger flange. An empty section gets 0
	// instead of a division by zero.
	const double yc = A > 0.0 ? (au * yu + al * yl + aw * yw) / A : 0.0;
	// Each plate adds its own inertia plus its area times the squared distance to the centroid.
	I33 = bu * tu * tu * tu / 12.0 + au * (yu - yc) * (yu - yc) + bl * tl * tl * tl / 12.0 + al * (yl - yc) * (yl - yc) +
	      tw * hw * hw * hw / 12.0 + aw * (yw - yc) * (yw - yc);
	// There are no distance terms, because flanges and web are taken as centred on one vertical
	// axis.
	I22 = tu * bu * bu * bu / 12.0 + tl * bl * bl * bl / 12.0 + hw * tw * tw * tw / 12.0;
	// Open thin-walled section: sum of b t^3 / 3.
	K = (bu * tu * tu * tu + bl * tl * tl * tl + hw * tw * tw * tw) / 3.0;
}

void CCombo::Serialize(CArchive& ar)
{
	Serialize(ar, CFEMManage::kArchiveVersion);
}

void CCombo::Serialize(CArchive& ar, int nVersion)
{
	// Storing ignores the caller's version and writes the current layout; nVersion matters only
	// for loading.
	if (ar.IsStoring())
		nVersion = CFEMManage::kArchiveVersion;
	Io(ar, m_szName);
	IoLong(ar, m_nType);
	// On loading, this must size the list first, as the loop reads into members that already
	// exist.
	IoSize(ar, m_Member, kMaxList);
	for (Member& m : m_Member)
	{
		Io(ar, m.m_szName);
		IoLong(ar, m.m_nKind);
		Io(ar, m.m_dFactor);
		Io(ar, m.m_nFlag);
		if (ar.IsLoading() && (m.m_nKind < COMBO_MEMBER_CASE || m.m_nKind > COMBO_MEMBER_MOVING))
			AfxThrowArchiveException(CArchiveException::badData, NULL, "combination member kind");
	}
	if (nVersion >= 2)
	{
		Io(ar, m_szDescription);
		Io(ar, m_nApply);
		Io(ar, m_nLive);
	}
	else
	{
		// Set explicitly, since a combination being reloaded may still hold earlier values.
		m_szDescription.Empty();
		m_nApply = 1;
		m_nLive = 0;
	}
}

void CLane::Serialize(CArchive& ar)
{
	Io(ar, m_szName);
	IoLongs(ar, m_nElement);
	IoDoubles(ar, m_dOffset);
}

void CVehicle::Serialize(CArchive& ar)
{
	Io(ar, m_szName);
	Io(ar, m_bLaneLoad);
	IoLong(ar, m_nType);
	IoSize(ar, m_Axle, kMaxList);
	for (Axle& a : m_Axle)
	{
		IoLong(ar, a.m_nType);
		Io(ar, a.m_dLoad);
		Io(ar, a.m_dSpace);
		Io(ar, a.m_dSpace2);
	}
	Io(ar, m_dUniform);
	Io(ar, m_dPm);
	Io(ar, m_dPs);
	Io(ar, m_dValue4);
}

void CVehicleClass::Serialize(CArchive& ar)
{
	Io(ar, m_szName);
	IoTexts(ar, m_szVehicle);
}

void CMovingLoad::Serialize(CArchive& ar)
{
	Io(ar, m_szName);
	IoSize(ar, m_Assign, kMaxList);
	for (Assign& a : m_Assign)
	{
		IoLong(ar, a.m_nType);
		for (double& f : a.m_dFactor)
			Io(ar, f);
		// Class and lane are kept as names, not as copies of their records.
		Io(ar, a.m_szClass);
		Io(ar, a.m_szLane);
		Io(ar, a.m_dScale);
		IoLong(ar, a.m_nLaneMin);
		IoLong(ar, a.m_nLaneMax);
	}
}

void CConstraint::Serialize(CArchive& ar)
{
	Io(ar, m_szName);
	Io(ar, m_szType);
	for (int& d : m_nDof)
		Io(ar, d);
	IoLongs(ar, m_nJoint);
}

void CFEMGroup::Serialize(CArchive& ar)
{
	Io(ar, m_szName);
	IoLongs(ar, m_nJoint);
	IoLongs(ar, m_nElement);
	// The second joint list comes after the elements, not beside the first.
	IoLongs(ar, m_nJoint2);
}

void CFEMDataRecord::Serialize(CArchive& ar)
{
	Io(ar, m_szName);
	// Texts and values form separate lists, so any interleaving between them is not recorded.
	IoTexts(ar, m_szText);
	IoDoubles(ar, m_dValue);
}

void CTDNProfile::Serialize(CArchive& ar)
{
	Io(ar, m_szName);
	Io(ar, m_szProperty);
	Io(ar, m_szGroup);
	IoLong(ar, m_nElementStt);
	IoLong(ar, m_nElementEnd);
	Io(ar, m_nSwitch1);
	Io(ar, m_nSwitch2);
	// The count must precede the points, and every point has the same five fields, so a change to
	// one shifts all that follow.
	IoSize(ar, m_Point, kMaxList);
	for (Point& p : m_Point)
	{
		Io(ar, p.x);
		Io(ar, p.y);
		Io(ar, p.z);
		Io(ar, p.radius);
		Io(ar, p.bEnd);
	}
}
