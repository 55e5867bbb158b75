#pragma once

class Equation;
struct ExactSolution;

// Whether the exact answer solves the equation as typed, decided exactly over its field:
// substituted into the left side it leaves exactly the right side (in a general solution each
// fundamental solution leaves exactly 0 on its own and the particular solution exactly the right
// side), and with fitted constants every condition holds exactly. False where the substitution
// cannot be made exactly (a number without an exact value, or a condition away from the point
// of an exponential term, whose value there is transcendental).
bool holdsExactly(const Equation &equation, const ExactSolution &solution);
