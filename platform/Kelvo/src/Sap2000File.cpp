// SAP2000 text input of a frame model, in our subset of the .s2k layout,
// and its reader for the solver driver.
//
// Layout (one block per header line at the start of a line, data lines
// indented, names in double quotes, joints and elements numbered from 1,
// ';' starts a comment):
//   SYSTEM           DOF=... LENGTH=M FORCE=KN, TITLE VERSION UNIT KIND
//   JOINT            n X= Y= Z=
//   RESTRAINT        ADD=n DOF=U1,U2,U3,R1,R2,R3 (the held ones)
//   LOCAL            ADD=n ANG=degrees (bearing frame turned about Z)
//   MATERIAL         NAME= E= W=unit weight U=Poisson A=thermal IDES=type code TYPE=kind
//   FRAME SECTION    NAME= MAT= A= J= I=I33,I22 [SHAPE= T=depth,width]
//                    NAME= TYPE=NONPRISMATIC ISEC= JSEC= EIVAR=n33,n22
//                    NAME= TYPE=TAPERED MAT= T=dI,bI TJ=dJ,bJ
//   FRAME            n J=i,j SEC=
//   CONSTRAINT       NAME= TYPE=EQUAL DOF=... JOINTS=a,b
//   LOAD             NAME= (one block per load case, in case order)
//                      TYPE="DISTRIBUTED SPAN" ADD=e RD=a,b | D=a,b FSTT= FEND= MSTT= MEND=
//                      TYPE="CONCENTRATED SPAN" ADD=e RD=a | D=a F= M=
//                      TYPE=FORCE ADD=n F= M=
//                      TYPE="GROUND DISPLACEMENT" ADD=n U= R=
//   LANE             NAME= ELEM=e1,e2,...
//   VEHICLE          NAME= TYPE=AXLES, then AXLE P= D= DMAX= T=; or TYPE=LANE UNIFORM= PM= PS= V4=
//   VEHICLE CLASS    NAME= VEH=
//   MOVING LOAD      NAME= TYPE= CLASS= LANE= SF= RF=six factors LANEMIN= LANEMAX=
//   COMBO            NAME= TYPE=ADD|ENVE, then LOAD=|COMBO=|MOVE= SF= FLAG=
//   END
// Forces in global axes (kN, m).  The deck model's groups, tendons,
// time-dependent data and stages follow END as comments.
#include <Kelvo/FEMManage.h>
#include <Kelvo/SolverDriver.h>

#include "TextFile.h"

#include <algorithm>
#include <map>

using namespace KelvoText;

namespace {

// Turns the frame model into keyword text and rebuilds a model from such text for the solver
// driver. The writer gathers its blocks in one string and hands it over for a single file write;
// the reader walks the lines once, remembers the current block and adds what each data line holds
// to the model. Both sides must agree on block names, keys and the order in kDof, whose positions
// 0 to 5 are the flag indices. References are looked up as they are read, so joints must precede
// what names them, and elements must precede their loads.
const char* const kDof[6] = {"U1", "U2", "U3", "R1", "R2", "R3"};

// Num writes 17 significant digits, enough for a finite double to read back as the same value. No
// blanks may follow the commas, since Parse ends an unquoted value at the first blank.
std::string Vec(const CVector& v) { return Num(v.x) + "," + Num(v.y) + "," + Num(v.z); }

// Names the nonzero flags, joined by commas: {1,0,0,0,0,1} gives "U1,R3". With no flag set the
// result is empty, which the restraint block uses to leave a joint out.
std::string DofList(const int* flags)
{
	std::string s;
	for (int k = 0; k < 6; ++k)
		if (flags[k])
			s += (s.empty() ? "" : ",") + std::string(kDof[k]);
	return s;
}

}  // namespace

// Writes the blocks in the order the reader needs them. Joint and element indices count from 0 in
// the model and from 1 in the file, hence the +1 on them throughout; constraint joints are the
// exception. Returns FALSE when the file can't be written or replaced.
BOOL CFEMManage::SaveAsSap2000(CString szPath) const
{
	std::string o;
	o += "; Velmo frame model, SAP2000 text input (our subset)\n";
	o += "SYSTEM\n  DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=M  FORCE=KN\n";
	// Quote drops double quotes and line ends, so a name can't close its value early or split the
	// line. Names go through it both where they are defined and where they are referred to, so the
	// two spellings still match.
	o += "  TITLE=" + Quote(m_szTitle) + "  VERSION=" + Quote(m_szVersion) + "  UNIT=" + Quote(m_szUnit) +
	     "  KIND=" + std::to_string(m_nAnalysisType) + "\n\n";
	o += "JOINT\n";
	for (auto& p : m_Joint)
		o += "  " + std::to_string(p->m_nIdx + 1) + "  X=" + Num(p->m_vPoint.x) + "  Y=" + Num(p->m_vPoint.y) +
		     "  Z=" + Num(p->m_vPoint.z) + "\n";
	o += "RESTRAINT\n";
	for (auto& p : m_Joint)
	{
		// Only the value 1 counts as held; a joint with any other restraint value is written as
		// free in that direction.
		int held[6];
		for (int k = 0; k < 6; ++k)
			held[k] = p->m_nRestraint[k] == 1;
		const std::string d = DofList(held);
		if (!d.empty())
			o += "  ADD=" + std::to_string(p->m_nIdx + 1) + "  DOF=" + d + "\n";
	}
	o += "LOCAL\n";
	for (auto& p : m_Joint)
		if (p->m_dAngle != 0.0)
			o += "  ADD=" + std::to_string(p->m_nIdx + 1) + "  ANG=" + Num(p->m_dAngle) + "\n";
	o += "\nMATERIAL\n";
	// A zero type code can't stand in text, so it is written as 'C', the same letter the reader
	// takes when IDES is empty.
	for (auto& p : m_Material)
		o += "  NAME=" + Quote(p->m_szName) + "  IDES=" + std::string(1, p->m_cType ? p->m_cType : 'C') +
		     "  E=" + Num(p->m_dE) + "  W=" + Num(p->m_dUnitWeight) + "  U=" + Num(p->m_dPoisson) +
		     "  A=" + Num(p->m_dThermal) + "  TYPE=" + Quote(p->m_szType) + "\n";
	o += "\nFRAME SECTION\n";
	for (auto& p : m_Section)
	{
		// The shape decides which keys follow, and the reader tells the three forms apart by TYPE
		// alone. The general form therefore carries no TYPE, and a new form needs its own TYPE
		// value on both sides.
		o += "  NAME=" + Quote(p->m_szName);
		if (p->m_nShape == SECTION_TAPER)
			o += "  TYPE=NONPRISMATIC  ISEC=" + Quote(p->m_szSectionI) + "  JSEC=" + Quote(p->m_szSectionJ) +
			     "  EIVAR=" + std::to_string(p->m_nEIVar33) + "," + std::to_string(p->m_nEIVar22);
		else if (p->m_nShape == SECTION_TAPER_RECTANGLE)
			o += "  TYPE=TAPERED  MAT=" + Quote(p->m_szMaterial) + "  T=" + Num(p->m_dDepth) + "," + Num(p->m_dWidth) +
			     "  TJ=" + Num(p->m_dDepthJ) + "," + Num(p->m_dWidthJ);
		else
			o += "  MAT=" + Quote(p->m_szMaterial) + "  A=" + Num(p->m_dA) + "  J=" + Num(p->m_dK) + "  I=" +
			     Num(p->m_dI33) + "," + Num(p->m_dI22);
		o += "  KIND=" + std::to_string(p->m_nKind) + "\n";
	}
	o += "\nFRAME\n";
	for (auto& p : m_Element)
		o += "  " + std::to_string(p->m_nIdx + 1) + "  J=" + std::to_string(p->m_nJStt + 1) + "," +
		     std::to_string(p->m_nJEnd + 1) + "  SEC=" + Quote(p->m_szFrameSectionName) + "\n";
	o += "\nCONSTRAINT\n";
	for (auto& p : m_Constraint)
	{
		std::string joints;
		// Constraint joints are written without +1 because this list already counts from 1; the
		// reader stores the file's numbers in it unchanged.
		for (long j : p->m_nJoint)
			joints += (joints.empty() ? "" : ",") + std::to_string(j);
		o += "  NAME=" + Quote(p->m_szName) + "  TYPE=EQUAL  DOF=" + DofList(p->m_nDof) + "  JOINTS=" + joints + "\n";
	}
	o += "\n";
	for (long c = 0; c < GetLoadCaseSizeOutOfResult(); ++c)
	{
		// The block carries no case number: its position among the LOAD blocks is the case index
		// when read back, so a case without loads must still get its block and name.
		o += "LOAD\n  NAME=" + Quote(m_szLCName[c]) + "\n";
		// Support movements are stored on elements but written per joint. The map keeps one entry
		// per joint index, so if several elements move the same joint, the last one visited is
		// written.
		std::map<int, const CLoadForcePoint*> settle;
		for (auto& e : m_Element)
		{
			const CLoadForce* lf = e->GetLoadForce(c);
			if (!lf)
				continue;
			const std::string add = std::to_string(e->m_nIdx + 1);
			for (int i = 0; i < lf->GetTrapForceSize(); ++i)
			{
				const CLoadForceTrap* t = lf->GetTrapForce(i);
				if (!t->m_bApply)
					continue;
				// The key itself tells how the distances are meant: RD for fractions of the
				// element length, D for lengths. The reader sets the relative flag from the
				// presence of RD.
				o += "    TYPE=\"DISTRIBUTED SPAN\"  ADD=" + add + (t->m_nRelative ? "  RD=" : "  D=") +
				     Num(t->m_dDistStt) + "," + Num(t->m_dDistEnd) + "  FSTT=" + Vec(t->m_vForceStt) +
				     "  FEND=" + Vec(t->m_vForceEnd) + "  MSTT=" + Vec(t->m_vMomentStt) + "  MEND=" + Vec(t->m_vMomentEnd) + "\n";
			}
			for (int i = 0; i < lf->GetPointForceSize(); ++i)
			{
				const CLoadForcePoint* p = lf->GetPointForce(i);
				if (!p->m_bApply)
					continue;
				o += "    TYPE=\"CONCENTRATED SPAN\"  ADD=" + add + (p->m_nRelative ? "  RD=" : "  D=") + Num(p->m_dDist) +
				     "  F=" + Vec(p->m_vForce) + "  M=" + Vec(p->m_vMoment) + "\n";
			}
			for (int i = 0; i < lf->GetDisplaceForceSize(); ++i)
			{
				const CLoadForcePoint* p = lf->GetDisplaceForce(i);
				if (!p->m_bApply)
					continue;
				double len = 0.0;
				if (const CJoint* a = GetJoint(e->m_nJStt))
					if (const CJoint* b = GetJoint(e->m_nJEnd))
						len = (b->m_vPoint - a->m_vPoint).GetLength();
				// Brings the position to a fraction of the length to pick the nearer end. On a 10
				// m element, an absolute 6 gives 0.6 and so the end joint, while 4 gives 0.4 and
				// the start joint. With a missing joint or zero length an absolute position
				// becomes 0, which picks the start joint.
				const double r = p->m_nRelative ? p->m_dDist : (len > 0.0 ? p->m_dDist / len : 0.0);
				settle[r < 0.5 ? e->m_nJStt : e->m_nJEnd] = p;
			}
		}
		for (auto& j : m_Joint)
		{
			const CLoadForceJoint* lf = j->GetLoadForce(c);
			if (lf && lf->m_bApply && !lf->IsEmpty())
				o += "    TYPE=FORCE  ADD=" + std::to_string(j->m_nIdx + 1) + "  F=" + Vec(lf->m_vForce) + "  M=" +
				     Vec(lf->m_vMoment) + "\n";
		}
		// Written after the element loop has ended, when the last entry for each joint is settled;
		// the map yields them in rising joint order.
		for (auto& [j, p] : settle)
			o += "    TYPE=\"GROUND DISPLACEMENT\"  ADD=" + std::to_string(j + 1) + "  U=" + Vec(p->m_vForce) + "  R=" +
			     Vec(p->m_vMoment) + "\n";
	}
	o += "\nLANE\n";
	for (auto& p : m_Lane)
	{
		std::string elems;
		for (long e : p->m_nElement)
			elems += (elems.empty() ? "" : ",") + std::to_string(e + 1);
		o += "  NAME=" + Quote(p->m_szName) + "  ELEM=" + elems + "\n";
	}
	o += "VEHICLE\n";
	for (auto& p : m_Vehicle)
	{
		// A lane load is complete on its one line. An axle vehicle gets a name line followed by
		// one AXLE line per axle, and the reader ties those to the name line before them.
		if (p->m_bLaneLoad)
		{
			o += "  NAME=" + Quote(p->m_szName) + "  TYPE=LANE  UNIFORM=" + Num(p->m_dUniform) + "  PM=" + Num(p->m_dPm) +
			     "  PS=" + Num(p->m_dPs) + "  V4=" + Num(p->m_dValue4) + "\n";
			continue;
		}
		o += "  NAME=" + Quote(p->m_szName) + "  TYPE=AXLES\n";
		for (const CVehicle::Axle& a : p->m_Axle)
			o += "    AXLE  P=" + Num(a.m_dLoad) + "  D=" + Num(a.m_dSpace) + "  DMAX=" + Num(a.m_dSpace2) +
			     "  T=" + std::to_string(a.m_nType) + "\n";
	}
	o += "VEHICLE CLASS\n";
	// A class takes one line per vehicle with its name repeated, so a class without vehicles
	// leaves no trace in the file.
	for (auto& p : m_VehicleClass)
		for (const CString& v : p->m_szVehicle)
			o += "  NAME=" + Quote(p->m_szName) + "  VEH=" + Quote(v) + "\n";
	o += "MOVING LOAD\n";
	for (auto& p : m_MovingLoad)
		for (const CMovingLoad::Assign& a : p->m_Assign)
		{
			std::string rf;
			for (int k = 0; k < 6; ++k)
				rf += (k ? "," : "") + Num(a.m_dFactor[k]);
			o += "  NAME=" + Quote(p->m_szName) + "  TYPE=" + std::to_string(a.m_nType) + "  CLASS=" + Quote(a.m_szClass) +
			     "  LANE=" + Quote(a.m_szLane) + "  SF=" + Num(a.m_dScale) + "  RF=" + rf +
			     "  LANEMIN=" + std::to_string(a.m_nLaneMin) + "  LANEMAX=" + std::to_string(a.m_nLaneMax) + "\n";
		}
	o += "\nCOMBO\n";
	for (auto& p : m_Combo)
	{
		o += "  NAME=" + Quote(p->m_szName) + "  TYPE=" + (p->IsAdd() ? "ADD" : "ENVE") + "\n";
		for (const CCombo::Member& m : p->m_Member)
		{
			// The key stands for the member kind, and anything that is neither a combination nor a
			// moving load is written as LOAD. The reader maps the keys back the same way.
			const char* key = m.m_nKind == COMBO_MEMBER_COMBO ? "COMBO" : (m.m_nKind == COMBO_MEMBER_MOVING ? "MOVE" : "LOAD");
			o += "    " + std::string(key) + "=" + Quote(m.m_szName) + "  SF=" + Num(m.m_dFactor) +
			     "  FLAG=" + std::to_string(m.m_nFlag) + "\n";
		}
	}
	// The reader stops at this line, so what is appended below never reaches its block handling.
	o += "\nEND\n";
	// Kept for the outside solver; the linear static solver does not use them.
	for (auto& p : m_Group)
		o += "; GROUP " + Quote(p->m_szName) + " JOINTS=" + std::to_string(p->m_nJoint.size()) + " ELEMENTS=" +
		     std::to_string(p->m_nElement.size()) + "\n";
	for (auto& p : m_LoadGroup)
		o += "; LOAD GROUP " + Quote(p->m_szName) + "\n";
	for (auto& p : m_TDNProfile)
		o += "; TENDON " + Quote(p->m_szName) + " PROPERTY=" + Quote(p->m_szProperty) + " POINTS=" +
		     std::to_string(p->m_Point.size()) + "\n";
	for (auto& p : m_Stage)
		o += "; STAGE " + Quote(p->m_szName) + "\n";
	CString err;
	// The text goes to a ".tmp" file beside the target and is then renamed over it, so a failed
	// write leaves an earlier file as it was. The error text stays here; the caller learns only
	// success or failure.
	return WriteFileAtomically(szPath, o, err) ? TRUE : FALSE;
}

// Replaces the content of fem with the model in the file. If the file can't be opened, fem keeps
// its old content, because it is cleared only after the read; an error found later leaves it
// empty, with the line number and reason in szError.
BOOL CSolverDriver::ReadSap2000Input(const CString& szInput, CFEMManage& fem, CString& szError)
{
	std::vector<std::string> lines;
	if (!ReadFile(szInput, lines, szError))
		return FALSE;
	fem.RemoveAllData();
	std::string block;
	size_t ln = 0;
	// Captures ln by reference, so the message names the line being read at the moment of the
	// call. It also clears the model, so no half-read one is left to the caller.
	auto bad = [&](const char* what) {
		szError.Format("%s line %d: %s", szInput, (int)ln, what);
		fem.RemoveAllData();
		return FALSE;
	};
	// Reverse of DofList: clears all six flags, then sets those named. For "U1,R3" the pieces
	// start at 0 and 3, setting flags 0 and 5, and p = 6 ends the loop. The min turns "no further
	// comma" into the end of the text. Unknown names are passed over.
	auto dofs = [](const std::string& s, int* flags) {
		for (int k = 0; k < 6; ++k)
			flags[k] = 0;
		size_t p = 0;
		while (p < s.size())
		{
			const size_t q = std::min(s.find(',', p), s.size());
			const std::string d = s.substr(p, q - p);
			for (int k = 0; k < 6; ++k)
				if (d == kDof[k])
					flags[k] = 1;
			p = q + 1;
		}
	};
	// Demands exactly three numbers and leaves v untouched otherwise.
	auto vec = [](const Line& l, const char* key, CVector& v) {
		std::vector<double> d;
		if (!l.GetDoubles(key, d) || d.size() != 3)
			return false;
		v = CVector(d[0], d[1], d[2]);
		return true;
	};
	// Turns a file number into a joint, or null when out of range. The limit must be tested before
	// the cast: 65536 becomes index 65535, the largest a WORD holds, while 65537 would wrap round
	// to joint 1.
	auto joint = [&fem](long n) -> CJoint* { return n >= 1 && n <= 65536 ? fem.GetJoint((WORD)(n - 1)) : nullptr; };
	// These three carry context from one line to the next: the current load case, and the vehicle
	// and combination that following lines add to. The case starts at -1 so that the first LOAD
	// header makes it 0.
	long nCase = -1;
	CVehicle* pVehicle = nullptr;
	CCombo* pCombo = nullptr;
	for (ln = 1; ln <= lines.size(); ++ln)
	{
		const std::string& text = lines[ln - 1];
		if (text.empty() || text[0] == ';')
			continue;
		// A line starting in the first column is a header, so data lines must be indented. The
		// whole line, less trailing blanks, is the block name, which keeps FRAME and FRAME SECTION
		// apart.
		if (text[0] != ' ' && text[0] != '\t')
		{
			block = text;
			while (!block.empty() && (block.back() == ' ' || block.back() == '\t'))
				block.pop_back();
			if (block == "END")
				break;
			if (block == "LOAD")
			{
				++nCase;
				// Takes the number of cases, not the index: 1 for the first block, where nCase is
				// 0. It comes before the block's data lines, which fetch load records by nCase.
				fem.MakeElementLoadForce((int)nCase + 1);
			}
			continue;
		}
		Line l;
		if (!Parse(text, l))
			return bad("unreadable line");
		if (block == "SYSTEM")
		{
			// Only the title line is used. The DOF, LENGTH and FORCE entries are not looked at, so
			// values are taken as they stand, with no unit conversion.
			if (l.Has("TITLE"))
			{
				fem.m_szTitle = l.Get("TITLE").c_str();
				fem.m_szVersion = l.Get("VERSION").c_str();
				fem.m_szUnit = l.Get("UNIT").c_str();
				long k = 0;
				// The result may be ignored here: without a KIND entry, k keeps its 0.
				ToInt(l.Get("KIND"), k);
				fem.m_nAnalysisType = k;
			}
		}
		else if (block == "JOINT")
		{
			double x, y, z;
			if (l.number < 1 || l.number > 65536 || !l.GetDouble("X", x) || !l.GetDouble("Y", y) || !l.GetDouble("Z", z))
				return bad("joint");
			fem.AddJoint((unsigned short)(l.number - 1), x, y, z);
		}
		else if (block == "RESTRAINT" || block == "LOCAL")
		{
			long n = 0;
			CJoint* pJ = ToInt(l.Get("ADD"), n) ? joint(n) : nullptr;
			if (!pJ)
				return bad("joint number");
			if (block == "LOCAL")
			{
				if (!l.GetDouble("ANG", pJ->m_dAngle))
					return bad("angle");
			}
			else
			{
				int f[6];
				dofs(l.Get("DOF"), f);
				for (int k = 0; k < 6; ++k)
					pJ->m_nRestraint[k] = (unsigned short)f[k];
			}
		}
		else if (block == "MATERIAL")
		{
			double e = 0, w = 0, u = 0, a = 0;
			if (!l.GetDouble("E", e) || !l.GetDouble("W", w) || !l.GetDouble("U", u) || !l.GetDouble("A", a))
				return bad("material");
			const std::string ides = l.Get("IDES");
			fem.AddMaterial(l.Get("NAME").c_str(), e, w, ides.empty() ? 'C' : ides[0], 0, 0, u, a, l.Get("TYPE").c_str());
		}
		else if (block == "FRAME SECTION")
		{
			const CString name = l.Get("NAME").c_str();
			long kind = 0;
			ToInt(l.Get("KIND"), kind);
			std::vector<double> t, tj, i;
			if (l.Get("TYPE") == "NONPRISMATIC")
			{
				std::vector<double> ev;
				if (!l.GetDoubles("EIVAR", ev) || ev.size() != 2)
					return bad("section variation");
				fem.AddFrameSectionOfTaper(name, l.Get("ISEC").c_str(), l.Get("JSEC").c_str(), (long)ev[0], (long)ev[1], "", kind);
			}
			else if (l.Get("TYPE") == "TAPERED")
			{
				if (!l.GetDoubles("T", t) || !l.GetDoubles("TJ", tj) || t.size() != 2 || tj.size() != 2)
					return bad("tapered section");
				// The call takes no kind, so it is set on the section returned.
				fem.AddFrameSectionOfTaperRectangle(name, l.Get("MAT").c_str(), t[0], t[1], tj[0], tj[1])->m_nKind = kind;
			}
			else
			{
				double a, k;
				if (!l.GetDouble("A", a) || !l.GetDouble("J", k) || !l.GetDoubles("I", i) || i.size() != 2)
					return bad("section");
				// The order of the arguments differs from that in the file: both moments of
				// inertia, I33 first, come before the torsion value J.
				fem.AddFrameSection(name, l.Get("MAT").c_str(), a, i[0], i[1], k, 0.0, "", kind);
			}
		}
		else if (block == "FRAME")
		{
			std::vector<double> j;
			if (l.number < 1 || l.number > 65536 || !l.GetDoubles("J", j) || j.size() != 2 || !joint((long)j[0]) ||
			    !joint((long)j[1]))
				return bad("frame element");
			fem.AddElement((unsigned short)(l.number - 1), (unsigned short)(j[0] - 1), (unsigned short)(j[1] - 1), 4)
			    ->m_szFrameSectionName = l.Get("SEC").c_str();
		}
		else if (block == "CONSTRAINT")
		{
			std::vector<double> j;
			int f[6];
			dofs(l.Get("DOF"), f);
			if (!l.GetDoubles("JOINTS", j) || j.size() < 2)
				return bad("constraint");
			for (double x : j)
				if (!joint((long)x))
					return bad("constraint joint");
			// The call takes the first two joints, hence the minimum of two above; any further
			// ones are appended to the list, with the file's numbering from 1.
			CConstraint* c = fem.AddConstraints(l.Get("NAME").c_str(), "Type", f, (long)j[0], (long)j[1]);
			for (size_t k = 2; k < j.size(); ++k)
				c->m_nJoint.push_back((long)j[k]);
		}
		else if (block == "LOAD")
		{
			// A name without a type is the line naming the case. Names are appended, so each LOAD
			// block needs exactly one such line for name index and nCase to stay in step.
			if (l.Has("NAME") && !l.Has("TYPE"))
			{
				fem.m_szLCName.Add(l.Get("NAME").c_str());
				continue;
			}
			long n = 0;
			if (!ToInt(l.Get("ADD"), n))
				return bad("load target");
			const std::string type = l.Get("TYPE");
			const bool rel = l.Has("RD");
			std::vector<double> pos;
			// A missing key leaves pos empty, which the count tests below turn into an error: two
			// positions for a distributed load, one for a concentrated one.
			l.GetDoubles(rel ? "RD" : "D", pos);
			if (type == "DISTRIBUTED SPAN" || type == "CONCENTRATED SPAN")
			{
				CElement* pE = n >= 1 && n <= 65536 ? fem.GetElement((WORD)(n - 1)) : nullptr;
				if (!pE)
					return bad("element number");
				CLoadForce* lf = pE->GetLoadForce(nCase);
				if (type == "DISTRIBUTED SPAN")
				{
					CVector fs, fe, ms, me;
					if (pos.size() != 2 || !vec(l, "FSTT", fs) || !vec(l, "FEND", fe) || !vec(l, "MSTT", ms) || !vec(l, "MEND", me))
						return bad("distributed load");
					lf->SetLoadForce(pos[0], pos[1], fs, fe, ms, me, "", CVector(), rel ? 1 : 0, 0, "", 1);
				}
				else
				{
					CVector f, m;
					if (pos.size() != 1 || !vec(l, "F", f) || !vec(l, "M", m))
						return bad("concentrated load");
					// Force and moment are stored by separate calls, so a line with both makes two
					// calls at the same position, and a line with neither adds nothing.
					if (!f.IsZero())
						lf->SetDistForce(pos[0], f, "", rel ? 1 : 0, "");
					if (!m.IsZero())
						lf->SetDistMoment(pos[0], m, "", rel ? 1 : 0, "");
				}
			}
			else if (type == "FORCE" || type == "GROUND DISPLACEMENT")
			{
				CJoint* pJ = joint(n);
				if (!pJ)
					return bad("joint number");
				CVector a, b;
				if (type == "FORCE")
				{
					if (!vec(l, "F", a) || !vec(l, "M", b))
						return bad("joint load");
					pJ->GetLoadForce(nCase)->SetLoadForce("", a, b);
				}
				else
				{
					if (!vec(l, "U", a) || !vec(l, "R", b))
						return bad("ground displacement");
					// Kept on an element end at the joint, as the model writes it.
					CElement* pE = nullptr;
					// The file names only a joint, but the model keeps the movement on an element.
					// The first element touching the joint takes it, whichever element held it
					// when the file was written.
					for (long e = 0; e < fem.GetElementSize() && !pE; ++e)
					{
						CElement* q = fem.GetElement((WORD)e);
						if (q->m_nJStt == n - 1 || q->m_nJEnd == n - 1)
							pE = q;
					}
					if (!pE)
						return bad("ground displacement of a joint without elements");
					// Position 0.0 marks the start of the element and 1.0 its end. The call takes
					// only the translation, so the rotation is put afterwards into the last entry
					// of the list, the one just added; nothing may be added between the two steps.
					pE->GetLoadForce(nCase)->SetDiplacementForce(pE->m_nJStt == n - 1 ? 0.0 : 1.0, a, "", "");
					pE->GetLoadForce(nCase)->GetDisplaceForce(pE->GetLoadForce(nCase)->GetDisplaceForceSize() - 1)->m_vMoment = b;
				}
			}
			else
				return bad("load type");
		}
		else if (block == "LANE")
		{
			std::vector<double> e;
			if (!l.GetDoubles("ELEM", e))
				return bad("lane");
			for (double x : e)
				fem.AddLane(l.Get("NAME").c_str(), (long)x, 0.0);
		}
		else if (block == "VEHICLE")
		{
			if (l.Has("NAME"))
			{
				// Cleared on each name line, so that an AXLE line after a lane load is refused
				// rather than added to an earlier vehicle.
				pVehicle = nullptr;
				if (l.Get("TYPE") == "LANE")
				{
					double w, pm, ps, v4;
					if (!l.GetDouble("UNIFORM", w) || !l.GetDouble("PM", pm) || !l.GetDouble("PS", ps) || !l.GetDouble("V4", v4))
						return bad("lane load");
					fem.AddVehicleDL(l.Get("NAME").c_str(), 0, w, pm, ps, v4);
				}
				else
					pVehicle = fem.AddVehicleDB(l.Get("NAME").c_str(), 0, 0.0, 0.0, 0.0), pVehicle->m_Axle.clear();
			}
			else
			{
				double p, d, dm;
				long t = 0;
				if (!pVehicle || !l.GetDouble("P", p) || !l.GetDouble("D", d) || !l.GetDouble("DMAX", dm) || !ToInt(l.Get("T"), t))
					return bad("axle");
				CVehicle::Axle a;
				a.m_nType = t;
				a.m_dLoad = p;
				a.m_dSpace = d;
				a.m_dSpace2 = dm;
				pVehicle->m_Axle.push_back(a);
			}
		}
		else if (block == "VEHICLE CLASS")
			fem.AddVehicleClass(l.Get("NAME").c_str(), l.Get("VEH").c_str());
		else if (block == "MOVING LOAD")
		{
			std::vector<double> rf;
			double sf;
			long type = 1, lo = 1, hi = 1;
			// The factors are passed on as a bare pointer without a count, so there must be
			// exactly six. The starting values of 1 are no defaults: a missing TYPE, LANEMIN or
			// LANEMAX is an error.
			if (!l.GetDoubles("RF", rf) || rf.size() != 6 || !l.GetDouble("SF", sf) || !ToInt(l.Get("TYPE"), type) ||
			    !ToInt(l.Get("LANEMIN"), lo) || !ToInt(l.Get("LANEMAX"), hi))
				return bad("moving load");
			fem.AddMovingLoad(l.Get("NAME").c_str(), type, rf.data(), l.Get("CLASS").c_str(), l.Get("LANE").c_str(), sf, lo, hi);
		}
		else if (block == "COMBO")
		{
			if (l.Has("NAME"))
			{
				pCombo = nullptr;
				const CString name = l.Get("NAME").c_str();
				// A name met again reuses the combination already there, type and members
				// included, and the lines below add to it.
				if (!fem.GetCombo(name))
				{
					// Created empty; members follow on their own lines.
					fem.AddCombo(name, "", l.Get("TYPE") == "ADD" ? COMBO_ADD : COMBO_ENVE, 0, 0.0, 0);
					fem.GetCombo(name)->m_Member.clear();
				}
				pCombo = fem.GetCombo(name);
				continue;
			}
			double sf;
			long flag = 0;
			if (!pCombo || !l.GetDouble("SF", sf) || !ToInt(l.Get("FLAG"), flag))
				return bad("combination member");
			const long kind = l.Has("COMBO") ? COMBO_MEMBER_COMBO : (l.Has("MOVE") ? COMBO_MEMBER_MOVING : COMBO_MEMBER_CASE);
			const char* key = kind == COMBO_MEMBER_COMBO ? "COMBO" : (kind == COMBO_MEMBER_MOVING ? "MOVE" : "LOAD");
			// Members are added through the same call that creates a combination, under the name
			// and type of the current one.
			fem.AddCombo(pCombo->m_szName, l.Get(key).c_str(), pCombo->m_nType, kind, sf, (int)flag);
		}
	}
	// A number skipped in the FRAME block leaves an index without an element. Success therefore
	// means that each index below the element count has one; the line number in this message is
	// only where reading stopped.
	for (long e = 0; e < fem.GetElementSize(); ++e)
		if (!fem.GetElement((WORD)e))
			return bad("element numbers with gaps");
	return TRUE;
}
