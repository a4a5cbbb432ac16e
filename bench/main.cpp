/*
 * Prints the table of figures, filtered by the first argument left once the benchmark library has
 * taken out its own flags.
 */
#include "support/Figure.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    return Kesto::Bench::Figure::printTable(argc > 1 ? argv[1] : "") ? EXIT_SUCCESS : EXIT_FAILURE;
}
