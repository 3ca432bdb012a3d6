// Design to a code: the strength reduction φ from the net tensile strain and its class, the
// design strength φMn, the beam limit, the cracking moment, the check against a design moment
// Mu, the least tension steel As,req that carries Mu, bar sets that give it as they are
// detailed, and the curve of Mn and φMn against As.
//
// How it is built: everything here stands on computeCapacity, the window's own calculation,
// run under the code's rules (codeRules): the code's β1 in place of the program's, and
// compression steel inside the stress block displacing the concrete there, Cs = A's·(f's −
// 0.85·fc), as the textbooks compute it. The search, its formulas and their order are the
// window's, so where the rules give the same forces (the factors agree, fc ≤ 28 MPa or SNI
// 03-2847-2002, and A's lies outside the block) Mn and c are the window's to the last bit. One
// function, the check of one tension steel area, takes that calculation and adds εt, φ, φMn
// and the beam limit; the check of the section, every trial area of the As,req search and
// every point of the curve go through it, so no view computes a design value of its own. The
// window's stored result, its Mn and verdict, is never the code's: it keeps its own rules.
// The words of the check (the codes' names, the clauses, the verdicts and the notes) are the
// report's, in report/designwords.h.
//
// Units: lengths mm, areas mm2, stresses MPa, moments kN-m unless a name says N-mm; strains
// and factors have no unit.
#pragma once

// The parts, each in a header of its own: the codes and what each sets in numbers, the one check
// of a tension steel area, bar sets, the search for As,req, and the check with its curve.
#include "calc/areacheck.h"
#include "calc/barsets.h"
#include "calc/codes.h"
#include "calc/designcheck.h"
#include "calc/requiredarea.h"
