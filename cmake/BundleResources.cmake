# Run as a script: writes OUTPUT, the definition of bundledResources(), from the text files below ROOT.
file(GLOB_RECURSE paths RELATIVE ${ROOT} ${ROOT}/*)
set(entries "")
foreach(path IN LISTS paths)
    file(READ ${ROOT}/${path} text)
    string(APPEND entries "        {\"${path}\", R\"resource(${text})resource\"},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"engine/Resources.h\"

std::vector<Kesto::BundledResource> Kesto::bundledResources()
{
    return {
${entries}    };
}
")
