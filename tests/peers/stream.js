// Runs kinesalite on a free loopback port, writes that port into the file given, and ends with its standard input.
const fs = require('fs')

const portFile = process.argv[2]
const server = require('kinesalite')({ createStreamMs: 0 }).listen(0, '127.0.0.1', () => {
    fs.writeFileSync(portFile + '.part', String(server.address().port))
    fs.renameSync(portFile + '.part', portFile)
})
process.stdin.on('end', () => process.exit()).resume()
