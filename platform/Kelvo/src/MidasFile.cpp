// MIDAS Civil text input (.mct) of a frame model, in our documented subset:
// *UNIT, *NODE, *MATERIAL, *SECTION (values: A, torsion, I33, I22),
// *TAPER-SECTION, *ELEMENT, *CONSTRAINT, *SKEW, *RIGIDLINK, *STLDCASE with
// *USE-STLD blocks of *BEAMLOAD, *CONLOAD and *SPDISP, *LOADCOMB, the moving
// loads (*LINELANE, *VEHICLE, *VEHICLE-CLASS, *MVLDCASE), the deck model's
// groups, time-dependent data, tendons and stage as comments, *ENDDATA.
// Members are numbered from 1; forces in global axes (kN, m).
#include <Kelvo/FEMManage.h>

#include "TextFile.h"

using namespace KelvoText;

namespace {

// Commas separate fields and line ends separate records, so either one inside a name would shift
// the data after it. "Deck, left" becomes "Deck_ left".
std::string Name(const CString& s)
{
	std::string out;
	for (const char* p = s.GetString(); *p; ++p)
		out += (*p == ',' || *p == '\n' || *p == '\r') ? '_' : *p;
	return out;
}

// Gives three comma-separated fields, x, y and z, without a trailing comma; the load lines below
// depend on that count.
std::string MidasVec(const CVector& v) { return Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z); }

}  // namespace

// Builds the whole text in memory and writes it once at the end. Numbers in the file are list
// positions plus 1, so sections and materials referred to by name have to be turned into the same
// numbers that their own blocks print.
BOOL CFEMManage::SaveAsMidas(CString szPath) const
{
	std::string o = "; Velmo frame model, MIDAS Civil text input (our subset)\n";
	o += "*VERSION\n   " + Name(m_szVersion) + "\n";
	// The unit line is fixed text and no value is converted, so the model must already be in kN
	// and m.
	o += "*UNIT\n   KN, M, KJ, C\n";
	o += "*NODE\n";
	for (auto& p : m_Joint)
		o += "   " + std::to_string(p->m_nIdx + 1) + ", " + Num(p->m_vPoint.x) + ", " + Num(p->m_vPoint.y) + ", " +
		     Num(p->m_vPoint.z) + "\n";
	o += "*MATERIAL\n";
	for (size_t i = 0; i < m_Material.size(); ++i)
	{
		const CMaterial& m = *m_Material[i];
		o += "   " + std::to_string(i + 1) + ", USER, " + Name(m.m_szName) + ", " + Num(m.m_dE) + ", " +
		     Num(m.m_dPoisson) + ", " + Num(m.m_dThermal) + ", " + Num(m.m_dUnitWeight) + "\n";
	}
	// Gives the position plus 1 of the first section with this name, as printed in the section
	// blocks, or 0 if there is none.
	auto sectionNo = [this](const CString& name) {
		for (size_t i = 0; i < m_Section.size(); ++i)
			if (m_Section[i]->m_szName == name)
				return std::to_string(i + 1);
		return std::string("0");
	};
	auto materialNo = [this](const CString& name) {
		for (size_t i = 0; i < m_Material.size(); ++i)
			if (m_Material[i]->m_szName == name)
				return std::to_string(i + 1);
		return std::string("0");
	};
	o += "*SECTION\n";
	for (size_t i = 0; i < m_Section.size(); ++i)
	{
		const CFrameSection& s = *m_Section[i];
		// Skipped sections keep their number, because numbers come from the position in the full
		// list. With a general section, a taper and another general section, this block prints 1
		// and 3 and the taper block prints 2.
		if (s.m_nShape == SECTION_TAPER)
			continue;
		o += "   " + std::to_string(i + 1) + ", VALUE, " + Name(s.m_szName) + ", " + Num(s.m_dA) + ", " + Num(s.m_dK) +
		     ", " + Num(s.m_dI33) + ", " + Num(s.m_dI22) + "\n";
	}
	o += "*TAPER-SECTION\n";
	for (size_t i = 0; i < m_Section.size(); ++i)
	{
		const CFrameSection& s = *m_Section[i];
		// A taper refers to its two end sections by number, while a tapered rectangle carries the
		// dimensions of both ends in its own line.
		if (s.m_nShape == SECTION_TAPER)
			o += "   " + std::to_string(i + 1) + ", " + Name(s.m_szName) + ", " + sectionNo(s.m_szSectionI) + ", " +
			     sectionNo(s.m_szSectionJ) + ", " + std::to_string(s.m_nEIVar33) + ", " + std::to_string(s.m_nEIVar22) + "\n";
		else if (s.m_nShape == SECTION_TAPER_RECTANGLE)
			o += "   " + std::to_string(i + 1) + ", " + Name(s.m_szName) + ", SB, " + Num(s.m_dDepth) + ", " +
			     Num(s.m_dWidth) + ", " + Num(s.m_dDepthJ) + ", " + Num(s.m_dWidthJ) + ", 3, 1\n";
	}
	o += "*ELEMENT\n";
	for (auto& p : m_Element)
	{
		const CFrameSection* s = GetFrameSection(p->m_szFrameSectionName);
		const CString mat = s ? (s->m_nShape == SECTION_TAPER && GetFrameSection(s->m_szSectionI)
		                             ? GetFrameSection(s->m_szSectionI)->m_szMaterial
		                             : s->m_szMaterial)
		                      : CString();
		o += "   " + std::to_string(p->m_nIdx + 1) + ", BEAM, " + materialNo(mat) + ", " +
		     sectionNo(p->m_szFrameSectionName) + ", " + std::to_string(p->m_nJStt + 1) + ", " +
		     std::to_string(p->m_nJEnd + 1) + ", 0, 0\n";
	}
	o += "*CONSTRAINT\n";
	for (auto& p : m_Joint)
	{
		std::string f;
		bool any = false;
		for (int k = 0; k < 6; ++k)
		{
			// Six digits, one for each degree of freedom, and only the value 1 counts as held: 1,
			// 1, 1, 0, 0, 0 gives 111000. Joints with no held direction are left out.
			f += p->m_nRestraint[k] == 1 ? '1' : '0';
			any = any || p->m_nRestraint[k] == 1;
		}
		if (any)
			o += "   " + std::to_string(p->m_nIdx + 1) + ", " + f + ",\n";
	}
	o += "*SKEW\n";
	for (auto& p : m_Joint)
		if (p->m_dAngle != 0.0)
			o += "   " + std::to_string(p->m_nIdx + 1) + ", ANGLE, 0, 0, " + Num(p->m_dAngle) + "\n";
	o += "*RIGIDLINK\n";
	for (auto& p : m_Constraint)
		if (p->m_nJoint.size() >= 2)
		{
			std::string f, slaves;
			for (int k = 0; k < 6; ++k)
				f += p->m_nDof[k] ? '1' : '0';
			for (size_t k = 1; k < p->m_nJoint.size(); ++k)
				slaves += (k > 1 ? " " : "") + std::to_string(p->m_nJoint[k]);
			o += "   " + std::to_string(p->m_nJoint[0]) + ", " + f + ", " + slaves + ", " + Name(p->m_szName) + "\n";
		}
	o += "*STLDCASE\n";
	// The comment list can be shorter than the list of names, so its size is tested before it is
	// read.
	for (long c = 0; c < GetLoadCaseSizeOutOfResult(); ++c)
		o += "   " + Name(m_szLCName[c]) + ", USER, " + (c < m_szLCComment.GetSize() ? Name(m_szLCComment[c]) : "") + "\n";
	for (long c = 0; c < GetLoadCaseSizeOutOfResult(); ++c)
	{
		// The loads that follow belong to the case named here, so each case must write all its
		// load blocks before the next one begins.
		o += "*USE-STLD, " + Name(m_szLCName[c]) + "\n*BEAMLOAD\n";
		for (auto& e : m_Element)
		{
			const CLoadForce* lf = e->GetLoadForce(c);
			if (!lf)
				continue;
			for (int i = 0; i < lf->GetTrapForceSize(); ++i)
			{
				const CLoadForceTrap* t = lf->GetTrapForce(i);
				// Loads switched off in the model are left out of the file; the same test guards
				// point loads, joint loads and support displacements.
				if (!t->m_bApply)
					continue;
				// Prints the start distance and start force, then the end distance and end force,
				// so a varying load needs only one line.
				o += "   " + std::to_string(e->m_nIdx + 1) + ", BEAM, UNILOAD, G, " + (t->m_nRelative ? "RELATIVE" : "ABSOLUTE") +
				     ", " + Num(t->m_dDistStt) + ", " + MidasVec(t->m_vForceStt) + ", " + Num(t->m_dDistEnd) + ", " +
				     MidasVec(t->m_vForceEnd) + "\n";
			}
			for (int i = 0; i < lf->GetPointForceSize(); ++i)
			{
				const CLoadForcePoint* p = lf->GetPointForce(i);
				if (!p->m_bApply)
					continue;
				o += "   " + std::to_string(e->m_nIdx + 1) + ", BEAM, CONLOAD, G, " + (p->m_nRelative ? "RELATIVE" : "ABSOLUTE") +
				     ", " + Num(p->m_dDist) + ", " + MidasVec(p->m_vForce) + ", " + MidasVec(p->m_vMoment) + "\n";
			}
		}
		o += "*CONLOAD\n";
		for (auto& j : m_Joint)
		{
			const CLoadForceJoint* lf = j->GetLoadForce(c);
			// Joints have a record for each case even when nothing acts on them, so empty ones are
			// filtered out here.
			if (lf && lf->m_bApply && !lf->IsEmpty())
				o += "   " + std::to_string(j->m_nIdx + 1) + ", " + MidasVec(lf->m_vForce) + ", " + MidasVec(lf->m_vMoment) + "\n";
		}
		o += "*SPDISP\n";
		for (auto& e : m_Element)
		{
			const CLoadForce* lf = e->GetLoadForce(c);
			// The null test sits in the loop condition, so an element without a record for this
			// case is passed over.
			for (int i = 0; lf && i < lf->GetDisplaceForceSize(); ++i)
			{
				const CLoadForcePoint* p = lf->GetDisplaceForce(i);
				if (!p->m_bApply)
					continue;
				// Support displacements are kept on elements but written for joints. A position
				// below 0.5 selects the start joint and anything else the end joint, so 0 gives
				// the start and 1 the end.
				const int joint = (p->m_dDist < 0.5 ? e->m_nJStt : e->m_nJEnd) + 1;
				o += "   " + std::to_string(joint) + ", " + MidasVec(p->m_vForce) + ", " + MidasVec(p->m_vMoment) + "\n";
			}
		}
	}
	o += "*LINELANE\n";
	for (auto& p : m_Lane)
	{
		std::string elems;
		for (long e : p->m_nElement)
			elems += (elems.empty() ? "" : " ") + std::to_string(e + 1);
		o += "   NAME=" + Name(p->m_szName) + ", " + elems + "\n";
	}
	o += "*VEHICLE\n";
	for (auto& p : m_Vehicle)
	{
		// A vehicle is written either as a lane load or as a list of axles, never both.
		if (p->m_bLaneLoad)
		{
			o += "   NAME=" + Name(p->m_szName) + ", LANE, " + Num(p->m_dUniform) + ", " + Num(p->m_dPm) + ", " +
			     Num(p->m_dPs) + "\n";
			continue;
		}
		o += "   NAME=" + Name(p->m_szName) + ", AXLES";
		for (const CVehicle::Axle& a : p->m_Axle)
			o += ", " + Num(a.m_dLoad) + ", " + Num(a.m_dSpace) + ", " + Num(a.m_dSpace2);
		o += "\n";
	}
	o += "*VEHICLE-CLASS\n";
	for (auto& p : m_VehicleClass)
	{
		o += "   " + Name(p->m_szName);
		for (const CString& v : p->m_szVehicle)
			o += ", " + Name(v);
		o += "\n";
	}
	o += "*MVLDCASE\n";
	// One line for each assignment, so a moving load with two assignments appears twice under the
	// same name.
	for (auto& p : m_MovingLoad)
		for (const CMovingLoad::Assign& a : p->m_Assign)
			o += "   NAME=" + Name(p->m_szName) + ", " + Name(a.m_szClass) + ", " + Name(a.m_szLane) + ", " +
			     Num(a.GetScale()) + "\n";
	o += "*LOADCOMB\n";
	for (auto& p : m_Combo)
	{
		// The last field is 0 for a combination that adds its members and 1 for any other type.
		o += "   NAME=" + Name(p->m_szName) + ", GEN, ACTIVE, 0, " + (p->IsAdd() ? "0" : "1") + "\n";
		std::string members;
		// Each member takes three fields: a prefix for its kind, its name and its factor. The
		// prefix tells apart a load case, a moving load and another combination, which may share a
		// name. Any kind other than the two tested is written as ST.
		for (const CCombo::Member& m : p->m_Member)
			members += std::string(m.m_nKind == COMBO_MEMBER_COMBO ? "CB" : (m.m_nKind == COMBO_MEMBER_MOVING ? "MV" : "ST")) +
			           ", " + Name(m.m_szName) + ", " + Num(m.m_dFactor) + ", ";
		o += "        " + members + "\n";
	}
	// Kept for MIDAS Civil; the linear static solver of this program does
	// not analyse tendons, creep, shrinkage or stages.
	for (auto& p : m_Group)
		o += "; *GROUP " + Name(p->m_szName) + "\n";
	// The leading semicolon makes these lines comments, as in the first line of the file, so they
	// carry the data along without acting as input.
	for (auto& p : m_TDNProfile)
	{
		o += "; *TDN-PROFILE " + Name(p->m_szName) + ", " + Name(p->m_szProperty);
		for (const CTDNProfile::Point& q : p->m_Point)
			o += ", " + Num(q.x) + " " + Num(q.y) + " " + Num(q.z);
		o += "\n";
	}
	for (auto& p : m_Stage)
		o += "; *STAGE " + Name(p->m_szName) + "\n";
	o += "*ENDDATA\n";
	CString err;
	// The caller learns only whether the write succeeded; the error text stays in this method.
	return WriteFileAtomically(szPath, o, err) ? TRUE : FALSE;
}
